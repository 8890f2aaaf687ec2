/*
 * Passes a form message to the handlers held for it, in turn; the first that answers ends it,
 * otherwise nullopt.
 */
#include "platform/win32/form_messages_win32.h"

namespace kx::win32 {

FormAnswer FormMessages::handle(const FormMessage& m) const {
    const auto it = handlers_.find(m.msg);
    if (it == handlers_.end()) return std::nullopt;
    for (const FormHandler& handler : it->second)
        if (const FormAnswer answer = handler(m)) return answer;
    return std::nullopt;
}

} // namespace kx::win32
