// The simulated message boxes: answered as a test scripted them, each recorded with what was around it.
#include "platform/sim/sim_platform.h"

namespace kx::sim {

MessageAnswer SimPlatform::messageBox(std::string_view text, MessageButtons buttons, MessageIcon icon,
                                      std::optional<CursorPos> onMonitorOf) {
    ScriptedAnswer answer;
    answer.answer = buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    if (!answers_.empty()) {
        answer = std::move(answers_.front());
        answers_.pop_front();
    }
    messages.push_back(MessageRecord{std::string(text), buttons, icon, nowMs_, mainVisible(),
                                     timerRunning(TimerId::Timer), answer.answer,
                                     dialogMonitorName(onMonitorOf)});
    log("message " + std::string(text));
    if (answer.whileOpen) answer.whileOpen();
    if (answer.msOpen) advance(answer.msOpen); // timers keep ticking while the box is open
    return answer.answer;
}

} // namespace kx::sim
