#pragma once
// The one object of a class that is made on first use and lives until released (for tests).
// T keeps its constructor out of other hands by taking a private `T::Key`, and names
// `eng::LazySingleton<T>` a friend so that this holder alone can make the key.

#include <memory>

namespace eng {

template <typename T>
class LazySingleton {
public:
    static T* get() {
        std::unique_ptr<T>& object = holder();
        if (!object) {
            object = std::make_unique<T>(typename T::Key{});
        }
        return object.get();
    }
    static void release() { holder().reset(); }

private:
    static std::unique_ptr<T>& holder() {
        static std::unique_ptr<T> object;
        return object;
    }
};

}  // namespace eng
