/*
 * Queues dialog callbacks with their button index and runs them later in one batch.
 */
#include "engine/platform/DialogAnswers.h"

#include <utility>

namespace eng {

void DialogAnswers::add(std::function<void(int)> onAnswer, int button) {
    m_answers.push_back({std::move(onAnswer), button});
}

void DialogAnswers::deliver() {
    // Moved out first: a callback may call add(), which could reallocate the vector under this
    // loop.
    std::vector<Answer> answers = std::move(m_answers);
    m_answers.clear();
    for (Answer& answer : answers) {
        if (answer.onAnswer) {
            answer.onAnswer(answer.button);
        }
    }
}

}  // namespace eng
