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
    auto whole = [&f](const QString& key, int32_t& target, int32_t def = 0) {
        f.push_back(cfg::wholeField<int32_t>(kSection, key, target, def));
    };
    auto bounds = [&](const Place& p, int graphIndex = 0) {
        const QString prefix = prefixOf(p, graphIndex);
        whole(prefix + QStringLiteral("top"), *p.top);
        whole(prefix + QStringLiteral("left"), *p.left);
        whole(prefix + QStringLiteral("Width"), *p.width);
        whole(prefix + QStringLiteral("Height"), *p.height);
    };
    auto state = [&](const Place& p, int graphIndex = 0) {
        whole(prefixOf(p, graphIndex) + QStringLiteral("WindowState"), *p.state);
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
    whole(QStringLiteral("DigDisp"), gLngDigDisp);
    whole(QStringLiteral("GrpDisp"), gLngGrpDisp);
    whole(QStringLiteral("CfgDisp"), gLngCfgDisp);
    whole(QStringLiteral("LogDisp"), gLngLogDisp);
    whole(QStringLiteral("IFUDisp"), gLngIfuDisp);
    whole(QStringLiteral("pbyteMode"), gLngLastMode, 9999);   // 9999: no mode to reopen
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
