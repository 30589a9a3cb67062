#pragma once
// Answers to native dialogs, held until the backend's next poll of events: the answer's callback
// runs game code, which must run on the frame loop, before the events that followed the answer,
// and not inside the platform's own dialog or event handling.

#include <functional>
#include <vector>

namespace eng {

class DialogAnswers {
public:
    void add(std::function<void(int)> onAnswer, int button);
    // Calls each held answer's callback, in the order given; an answer added by one of them
    // waits for the next call.
    void deliver();

private:
    struct Answer {
        std::function<void(int)> onAnswer;
        int button = 0;
    };
    std::vector<Answer> m_answers;
};

}  // namespace eng
