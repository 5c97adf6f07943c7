#pragma once

#include "application.h"

namespace platform {

// Runs `handler` on `form` when `sender` emits `signal` (a click, a chosen menu item).
// An exception escaping the handler ends the command and reaches the default error box.
template <class Sender, class Signal, class Form>
void onCommand(Sender* sender, Signal signal, Form* form, void (Form::*handler)())
{
    QObject::connect(sender, signal, form, [form, handler] {
        Application::instance().runCommand([form, handler] { (form->*handler)(); });
    });
}

} // namespace platform
