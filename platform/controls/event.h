#pragma once
// The event of a control (onClick, onChange, onKeyDown ...): the handler the form gives
// it, or none. Assigned from a lambda, cleared with `= {}` or `= nullptr`, tested with
// `if (event)`, as a function object would be; unlike one:
// - firing an event that has no handler does nothing;
// - the handler that runs is kept alive until it returns, so a handler may replace or
//   clear its own event, or destroy what holds the event, without destroying itself
//   under its own feet (firing touches nothing of the event after the call).
// Copies of an event share its handler.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace ctl {

template <class Signature>
class Event;

template <class... Args>
class Event<void(Args...)> {
public:
    Event() = default;
    Event(std::nullptr_t) {}

    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Event> && !std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t>
                 && std::is_invocable_v<std::decay_t<F>&, Args...>)
    Event(F&& handler)
    {
        set(std::forward<F>(handler));
    }

    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Event> && !std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t>
                 && std::is_invocable_v<std::decay_t<F>&, Args...>)
    Event& operator=(F&& handler)
    {
        set(std::forward<F>(handler));
        return *this;
    }

    Event& operator=(std::nullptr_t)
    {
        clear();
        return *this;
    }

    explicit operator bool() const { return target_ != nullptr; }

    // Runs the handler, if there is one. The event (and the control holding it) may be
    // gone when the handler returns; nothing of it is touched afterwards.
    void operator()(Args... args) const
    {
        if (!target_)
            return;
        const std::shared_ptr<void> running = target_;
        const Invoke invoke = invoke_;
        invoke(running.get(), std::forward<Args>(args)...);
    }

private:
    using Invoke = void (*)(void*, Args&&...);

    template <class F>
    void set(F&& handler)
    {
        using Handler = std::decay_t<F>;
        // An empty function object or a null function pointer is no handler.
        if constexpr (std::is_constructible_v<bool, const Handler&>) {
            if (!static_cast<bool>(handler)) {
                clear();
                return;
            }
        }
        // The new handler is in place before the old one is released: the old one may
        // be the handler that is running.
        std::shared_ptr<void> next = std::make_shared<Handler>(std::forward<F>(handler));
        invoke_ = [](void* target, Args&&... args) { (*static_cast<Handler*>(target))(std::forward<Args>(args)...); };
        target_.swap(next);
    }

    void clear()
    {
        std::shared_ptr<void> old;
        target_.swap(old);
        invoke_ = nullptr;
    }

    std::shared_ptr<void> target_;
    Invoke invoke_ = nullptr;
};

} // namespace ctl
