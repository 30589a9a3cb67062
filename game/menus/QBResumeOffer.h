#pragma once
// A level the last run did not finish, as the main menu offers it. What keeps and replays the
// running level's recording lives above the menus (the drivers); it registers itself here, so
// the menu only asks whether there is a level to offer and passes the player's answer on.

#include <optional>

class QBResumeOffer {
public:
    struct Offer {
        bool survival = false;
        int pack = 0;
        int index = 0;
        int wave = 0;
        double seconds = 0;
    };

    virtual ~QBResumeOffer() = default;

    // The registered one, or nullptr.
    static QBResumeOffer* current() { return m_current; }

    virtual std::optional<Offer> resumeOffer() const = 0;
    // The menu's "Resume level".
    virtual void requestResume() = 0;
    virtual void decline() = 0;

protected:
    QBResumeOffer() { m_current = this; }
    QBResumeOffer(const QBResumeOffer&) = delete;
    QBResumeOffer& operator=(const QBResumeOffer&) = delete;
    // For the destructor of the one registered.
    void unregister() {
        if (m_current == this) {
            m_current = nullptr;
        }
    }

private:
    static inline QBResumeOffer* m_current = nullptr;
};
