// The window layout's keys of the view file, in the order they are written: the
// places first, then which screens were open and the mode to reopen, then the window
// states.
#include "frame/shell/window_place_fields.h"

#include "frame/config/view_file_globals.h"

namespace {

constexpr const char* kSection = "POSITION";

struct Place {
    const char* prefix;   // "Dig." and so on
    int32_t* top;
    int32_t* left;
    int32_t* width;
    int32_t* height;
    int32_t* state;
};

// "G_frmGrp(n)." for graph window index i (n = i + 1).
QString graphWindowPrefix(int i)
{
    return QStringLiteral("G_frmGrp(") + cfg::viewNumberText(static_cast<int64_t>(i + 1)) + QStringLiteral(").");
}

Place graphPlace(int i)
{
    return {nullptr, &gAryGrpTop[i], &gAryGrpLeft[i], &gAryGrpWidth[i], &gAryGrpHeight[i], &gAryGrpWindowState[i]};
}

QString prefixOf(const Place& p, int graphIndex)
{
    return p.prefix ? QLatin1String(p.prefix) : graphWindowPrefix(graphIndex);
}

cfg::ViewFieldTable makeTable()
{
    const Place dig{"Dig.", &gLngDigTop, &gLngDigLeft, &gLngDigWidth, &gLngDigHeight, &gLngDigWindowState};
    const Place settings{"Cfg.", &gLngCfgTop, &gLngCfgLeft, &gLngCfgWidth, &gLngCfgHeight, &gLngCfgWindowState};
    const Place log{"Log.", &gLngLogTop, &gLngLogLeft, &gLngLogWidth, &gLngLogHeight, &gLngLogWindowState};
    const Place ifu{"IFUSetting.", &gLngIfuTop, &gLngIfuLeft, &gLngIfuWidth, &gLngIfuHeight, &gLngIfuWindowState};

    std::vector<cfg::ViewField> f;
    // A place is held on the screen where it is used; a size is never negative, a
    // window state is normal (0), minimised (1) or maximised (2), a screen open or not.
    auto whole = [&f](const QString& key, int32_t& target, int32_t def = 0, cfg::ViewRange range = {}) {
        f.push_back(cfg::wholeField<int32_t>(kSection, key, target, def, range));
    };
    const cfg::ViewRange size = cfg::heldWithin(0, INT32_MAX);
    const cfg::ViewRange windowState = cfg::choiceOf(0, 2, 0);
    const cfg::ViewRange open = cfg::choiceOf(0, 1, 0);
    auto bounds = [&](const Place& p, int graphIndex = 0) {
        const QString prefix = prefixOf(p, graphIndex);
        whole(prefix + QStringLiteral("top"), *p.top);
        whole(prefix + QStringLiteral("left"), *p.left);
        whole(prefix + QStringLiteral("Width"), *p.width, 0, size);
        whole(prefix + QStringLiteral("Height"), *p.height, 0, size);
    };
    auto state = [&](const Place& p, int graphIndex = 0) {
        whole(prefixOf(p, graphIndex) + QStringLiteral("WindowState"), *p.state, 0, windowState);
    };

    bounds(dig);
    bounds(settings);
    for (int i = 0; i < kGrpArrayCount; ++i)
        bounds(graphPlace(i), i);
    bounds(log);
    whole(QStringLiteral("GrpScale.top"), gLngGrpScaleTop);
    whole(QStringLiteral("GrpScale.left"), gLngGrpScaleLeft);
    whole(QStringLiteral("GrpCursor.top"), gLngGrpCursorTop);
    whole(QStringLiteral("GrpCursor.left"), gLngGrpCursorLeft);
    bounds(ifu);
    whole(QStringLiteral("DigDisp"), gLngDigDisp, 0, open);
    whole(QStringLiteral("GrpDisp"), gLngGrpDisp, 0, open);
    whole(QStringLiteral("CfgDisp"), gLngCfgDisp, 0, open);
    whole(QStringLiteral("LogDisp"), gLngLogDisp, 0, open);
    whole(QStringLiteral("IFUDisp"), gLngIfuDisp, 0, open);
    // A screen mode 1..7, or 9999: no mode to reopen.
    whole(QStringLiteral("pbyteMode"), gLngLastMode, 9999, cfg::choiceOf(1, 7, 9999));
    state(dig);
    state(settings);
    for (int i = 0; i < kGrpArrayCount; ++i)
        state(graphPlace(i), i);
    state(log);
    state(ifu);

    cfg::ViewFieldTable t;
    t.fields = std::move(f);
    return t;
}

} // namespace

const cfg::ViewFieldTable& shell::windowPlaceFields()
{
    static const cfg::ViewFieldTable table = makeTable();
    return table;
}
