#pragma once
// A set of observers told in the order they registered. Telling works over a copy of the set
// taken when it starts and skips any that unregistered meanwhile, so an observer may
// unregister itself or another (and then be destroyed) while it is told.

#include <algorithm>
#include <vector>

template <typename Observer>
class ObserverList {
public:
    // Adding one already there, or null, changes nothing.
    void add(Observer* observer) {
        if (observer && !contains(observer)) {
            m_observers.push_back(observer);
        }
    }
    void remove(Observer* observer) { std::erase(m_observers, observer); }
    bool empty() const { return m_observers.empty(); }

    template <typename Tell>
    void tell(const Tell& what) {
        const std::vector<Observer*> copy = m_observers;
        for (Observer* observer : copy) {
            if (contains(observer)) {
                what(*observer);
            }
        }
    }

private:
    bool contains(Observer* observer) const {
        return std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end();
    }

    std::vector<Observer*> m_observers;
};
