#pragma once
#include "engine/object/event.hpp"

namespace engine {

/// The handlers of one widget event (press, release, click, drag).
template <class... Args>
using Callbacks = Event<Args...>;

}  // namespace engine
