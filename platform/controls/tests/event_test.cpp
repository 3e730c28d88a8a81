#include "platform/controls/command_button.h"
#include "platform/controls/event.h"
#include "platform/controls/form.h"
#include "platform/controls/option_array.h"
#include "platform/controls/vb_timer.h"

#include <functional>
#include <memory>
#include <gtest/gtest.h>

using namespace ctl;

namespace {

TEST(ControlEvent, FiringWithoutAHandlerDoesNothingAndEmptyCallablesSetNone)
{
    Event<void(int& cancel)> onUnload;
    int cancel = 7;
    EXPECT_FALSE(onUnload);
    onUnload(cancel);   // no handler: nothing runs, nothing throws
    EXPECT_EQ(cancel, 7);

    onUnload = [](int& c) { c = 1; };
    EXPECT_TRUE(onUnload);
    onUnload(cancel);
    EXPECT_EQ(cancel, 1);   // a by-reference argument comes back changed

    // Every way of clearing or assigning "nothing" leaves the event without a handler.
    struct Case { const char* what; std::function<void(Event<void(int&)>&)> clear; };
    const Case cases[] = {
        {"= {}", [](Event<void(int&)>& e) { e = {}; }},
        {"= nullptr", [](Event<void(int&)>& e) { e = nullptr; }},
        {"empty function object", [](Event<void(int&)>& e) { e = std::function<void(int&)>(); }},
        {"null function pointer", [](Event<void(int&)>& e) { e = static_cast<void (*)(int&)>(nullptr); }},
        {"an empty event", [](Event<void(int&)>& e) { e = Event<void(int&)>(); }},
    };
    for (const auto& c : cases) {
        onUnload = [](int& v) { v = 2; };
        c.clear(onUnload);
        EXPECT_FALSE(onUnload) << c.what;
        cancel = 0;
        onUnload(cancel);
        EXPECT_EQ(cancel, 0) << c.what;
    }
}

// Watches whether the state a running handler captured is still there.
std::weak_ptr<int> gCaptured;
bool gAliveAfterChange = false;
int gReadAfterChange = 0;

TEST(ControlEvent, AHandlerThatReplacesClearsOrDestroysItsOwnEventKeepsRunning)
{
    struct Owner { Event<void(int index)> onClick; };
    struct Case {
        const char* what;
        std::function<void(std::unique_ptr<Owner>&)> change;   // what the handler does to its event
        int secondFire;                                        // what a later click records (-1: nothing)
    };
    const Case cases[] = {
        {"replaces itself", [](std::unique_ptr<Owner>& o) { o->onClick = [](int index) { gReadAfterChange = 100 + index; }; }, 103},
        {"clears itself", [](std::unique_ptr<Owner>& o) { o->onClick = {}; }, -1},
        {"destroys its owner", [](std::unique_ptr<Owner>& o) { o.reset(); }, -1},
    };
    for (const auto& c : cases) {
        auto owner = std::make_unique<Owner>();
        auto captured = std::make_shared<int>(42);
        gCaptured = captured;
        gAliveAfterChange = false;
        gReadAfterChange = 0;
        owner->onClick = [captured = std::move(captured), &owner, change = c.change](int index) {
            change(owner);
            // The handler's own state must still be there after its event changed.
            gAliveAfterChange = !gCaptured.expired();
            gReadAfterChange = *captured + index;
        };
        owner->onClick(3);
        EXPECT_TRUE(gAliveAfterChange) << c.what;
        EXPECT_EQ(gReadAfterChange, 45) << c.what;
        // Once it returned, the old handler is released.
        EXPECT_TRUE(gCaptured.expired()) << c.what;
        gReadAfterChange = -1;
        if (owner)
            owner->onClick(3);
        EXPECT_EQ(gReadAfterChange, c.secondFire) << c.what;
    }
}

TEST(ControlEvent, ControlsRunAHandlerThatReplacesTheirEventToTheEnd)
{
    Form form{QStringLiteral("frmTest")};
    CommandButton button{QStringLiteral("cmdStart"), QStringLiteral("Start"), &form};
    OptionArray options{QStringLiteral("optMode")};
    options.add(0, QStringLiteral("A"), &form);
    options.add(1, QStringLiteral("B"), &form);
    Timer timer{QStringLiteral("tmrOnce"), 0, true};
    QStringList log;

    // A button whose first click switches its own handler (Start becomes Stop).
    button.onClick = [&, text = QStringLiteral("start")] {
        button.onClick = [&] { log << QStringLiteral("stop"); };
        log << text;
    };
    // An option array that rebuilds its handler from its click.
    options.onClick = [&, text = QStringLiteral("first")](int index) {
        options.onClick = [&](int i) { log << QStringLiteral("again %1").arg(i); };
        log << QStringLiteral("%1 %2").arg(text).arg(index);
    };
    // A one-shot timer that clears its own handler.
    timer.onTimer = [&, text = QStringLiteral("once")] {
        timer.onTimer = nullptr;
        log << text;
    };

    button.click();
    button.click();
    options.select(1);
    options.select(0);
    timer.tick();
    timer.tick();
    EXPECT_EQ(log, (QStringList{"start", "stop", "first 1", "again 0", "once"}));
}

} // namespace
