/*
 * Builds a hosted Graph control in a fixed order. It creates the control by its
 * version-independent ProgID from the program folder, loads any saved state through
 * IPersistStreamInit from a MemoryStream, then has the control make its window under the parent.
 * Each failure clears out. defaultGraphState writes the stream a form keeps for a new control.
 */
#include "platform/com/graph_host.h"

#include "platform/com/com_host.h"
#include "platform/com/control_window.h"
#include "platform/com/persist.h"
#include "platform/paths.h"

#include <QtEndian>

namespace qcom {

HResult createHostedGraph(QWidget* parent, const QByteArray& state, HostedGraph* out, plat::FailureReason* error)
{
    using plat::ReasonId;
    if (!out) return E_POINTER;
    *out = HostedGraph{};
    auto fail = [&](HResult r, const plat::FailureReason& why) {
        if (error) *error = why;
        *out = HostedGraph{};
        return r;
    };
    ComPtr<IGraph> graph;
    HResult r = createInstanceByProgId(QLatin1String(kGraphVersionIndependentProgId), plat::programDir(), IID_IGraph,
                                       graph.put(), error);
    // Here error has already been filled by createInstanceByProgId, and out is still empty.
    if (failed(r)) return r;
    if (!state.isEmpty()) {
        ComPtr<IPersistStreamInit> persist;
        r = graph.queryInterface(IID_IPersistStreamInit, persist);
        if (succeeded(r)) {
            MemoryStream stream(state);
            r = persist->Load(&stream);
        }
        // A missing IPersistStreamInit and a failed Load give the same reason.
        if (failed(r)) return fail(r, ReasonId::GraphStateNotLoaded);
    }
    ComPtr<IControlWindow> window;
    r = graph.queryInterface(IID_IControlWindow, window);
    if (succeeded(r)) r = window->CreateControlWindow(parent, &out->window);
    if (failed(r)) return fail(r, ReasonId::GraphHasNoWindow);
    // graph is stored only once the window exists, so on success both fields are set and on
    // failure fail has cleared both.
    out->graph = graph;
    return S_OK;
}

QByteArray defaultGraphState(uint32_t cx, uint32_t cy, int32_t graphType)
{
    QByteArray bytes;
    auto put = [&bytes](auto value) {
        char buf[sizeof(value)];
        qToLittleEndian(value, buf);
        bytes.append(buf, sizeof(value));
    };
    // Every property is a 2-byte type tag followed by its value: a colour or long takes 6 bytes, a
    // boolean 4 (-1 for true) and a real 10.
    auto colour = [&](uint32_t v) { put(uint16_t{VT_UI4}); put(v); };
    auto long32 = [&](int32_t v) { put(uint16_t{VT_I4}); put(v); };
    auto boolean = [&](bool v) { put(uint16_t{VT_BOOL}); put(int16_t(v ? -1 : 0)); };
    auto real = [&](double v) { put(uint16_t{VT_R8}); put(v); };
    // With the 12 bytes of this header word and the extent, the whole stream comes to 274 bytes
    // for any input.
    put(uint32_t{0x0300});
    put(cx);
    put(cy);
    // BackColor, DrawMode, DrawStyle, DrawWidth, Enabled, ForeColor, GraphType
    colour(0), long32(13), long32(0), long32(1), boolean(true), colour(12566463), long32(graphType);
    // L_HisColor, H_HisColor, L_HisWidth, H_HisWidth
    colour(16777088), colour(16761087), real(0), real(0);
    // L2_Color, L1_Color, P_Color, L_Color, H_Color
    colour(16711935), colour(16776960), colour(49152), colour(16711680), colour(255);
    // L2_OnOff, L1_OnOff, P_OnOff, L_OnOff, H_OnOff
    boolean(false), boolean(false), boolean(false), boolean(true), boolean(true);
    // L2_line, L1_line, P_line, L_line, H_line
    real(0), real(100), real(45), real(10), real(90);
    // LowColor, PassColor, HighColor, TimeColor
    colour(49344), colour(49152), colour(33023), colour(16744703);
    // OnOff_LOW, OnOff_PASS, OnOff_HIGH, OnOff_TIM, pintHoldGraphFlag
    boolean(true), boolean(true), boolean(true), boolean(true), boolean(false);
    // pdblKeisu, pdblScaleYBot, pdblScaleYTop, pdblOffSet, LineColor
    real(1), real(0), real(100), real(50), colour(16777215);
    return bytes;
}

} // namespace qcom
