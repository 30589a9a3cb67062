#pragma once
// One record per target, in the order the targets first got one, found by target in constant
// time; the bookkeeping the scheduler and the action manager share. A record that goes is only
// marked dead and forgotten by the index; sweep() drops the dead ones together, so removing
// many targets stays linear, and records never move while callers loop over them by index
// (a deque keeps references stable when it grows). Record needs `target`, `paused` and `dead`.

#include <algorithm>
#include <cstddef>
#include <deque>
#include <unordered_map>
#include <utility>

namespace eng {

template <typename Target, typename Record>
class TargetTable {
public:
    Record* find(const Target* target) {
        const auto it = m_index.find(target);
        return it == m_index.end() ? nullptr : &m_records[it->second];
    }
    const Record* find(const Target* target) const {
        const auto it = m_index.find(target);
        return it == m_index.end() ? nullptr : &m_records[it->second];
    }
    // A new record at the end, for a target that has none.
    Record& add(Target* target) {
        m_index.emplace(target, m_records.size());
        Record& record = m_records.emplace_back();
        record.target = target;
        return record;
    }
    // The record stays (dead) until the next sweep; its target is no longer found.
    void kill(Record& record) {
        record.dead = true;
        m_index.erase(record.target);
    }
    // Records before the first dead one stay where they are and keep their index entries;
    // the later live ones move up and have theirs updated in place, so a sweep allocates
    // nothing and costs nothing while no record is dead.
    void sweep() {
        const auto firstDead = std::find_if(m_records.begin(), m_records.end(),
                                            [](const Record& record) { return record.dead; });
        size_t kept = static_cast<size_t>(firstDead - m_records.begin());
        for (size_t i = kept; i < m_records.size(); ++i) {
            Record& record = m_records[i];
            const auto it = m_index.find(record.target);
            if (record.dead) {
                // Marked dead without kill(), it is still indexed (a killed target that was
                // added again is indexed at its newer record).
                if (it != m_index.end() && it->second == i) {
                    m_index.erase(it);
                }
                continue;
            }
            if (it != m_index.end() && it->second == i) {
                it->second = kept;
            }
            m_records[kept++] = std::move(record);
        }
        m_records.erase(m_records.begin() + static_cast<std::ptrdiff_t>(kept), m_records.end());
    }
    // Empties the table and hands the records over, for a caller that must still finish them
    // off (and may be called back into meanwhile).
    std::deque<Record> takeAll() {
        m_index.clear();
        return std::exchange(m_records, {});
    }

    size_t size() const { return m_records.size(); }
    Record& operator[](size_t i) { return m_records[i]; }
    auto begin() { return m_records.begin(); }
    auto end() { return m_records.end(); }

    void setPaused(const Target* target, bool paused) {
        if (Record* record = find(target)) {
            record->paused = paused;
        }
    }
    bool isPaused(const Target* target) const {
        const Record* record = find(target);
        return record && record->paused;
    }

private:
    std::deque<Record> m_records;
    std::unordered_map<const Target*, size_t> m_index;
};

}  // namespace eng
