#pragma once
// What the contacts of a step queued for removal, for the frame update to remove after the
// step. An item is queued once however many contacts ask for it, and asking whether it is
// queued costs the same whatever the crowd: contacts ask for every hit.

#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

template <typename T>
class QBRemovalList {
public:
    // Queues `item` (retaining it) unless it is null or already queued; true when it was
    // queued now.
    bool add(T* item) {
        if (!item || !m_queued.insert(item).second) {
            return false;
        }
        m_items.emplace_back(item);
        return true;
    }
    bool contains(const T* item) const { return m_queued.count(item) != 0; }
    bool empty() const { return m_items.empty(); }

    // Everything queued, in the order queued, leaving the list empty: what is queued while the
    // caller works through them waits for the next take.
    std::vector<eng::RefPtr<T>> take() {
        m_queued.clear();
        return std::exchange(m_items, {});
    }
    void clear() { take(); }

private:
    std::vector<eng::RefPtr<T>> m_items;
    std::unordered_set<const T*> m_queued;
};
