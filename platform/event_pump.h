#pragma once
// Lets the window handle pending events from inside a long operation.

namespace platform {

using event_pump = void (*)();

// Installs the hook; nullptr restores the default, which does nothing.
void set_event_pump(event_pump pump) noexcept;

void pump_events();

// Whether a hook is installed: a long walk that finds none may skip its
// calls to pump_events, which would do nothing.
bool has_event_pump() noexcept;

}  // namespace platform
