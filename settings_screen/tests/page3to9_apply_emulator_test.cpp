// The online apply of pages 3 to 9 against the amplifier emulator: for every amplifier
// type the writes that reach the amplifier are exactly the page's plan, in order; the
// bank pick of page 9 with its answers.
#if __has_include("tools/ampsim/ampsim.h")

#include "link/amplifier.h"
#include "link/command_builders.h"
#include "link/read_all.h"
#include "test_support/read_all_emulator.h"
#include "settings_screen/cfg_model.h"
#include "settings_screen/tests/fake_page_host.h"
#include "settings_screen/tests/param_writes.h"
#include "settings_screen/write_plan.h"
#include "link/system_image.h"

#include <functional>

namespace {

using namespace cfgscr;
using namespace cfgtest;

// One emulator run: the amplifier type, the channel count, the current channel and the page whose
// write plan is run. Both lambdas get the image as it was read before any edit. The edit can then
// choose a value that differs from what the amplifier holds, and the expected writes are built
// from that same image, so each case holds whatever defaults the emulator loads.
struct ApplyCase {
    const char* name;
    int type;
    int channels;
    int current;
    int page;
    std::function<void(CfgModel&, const typParamImage&)> edit;
    std::function<QStringList(const typParamImage&)> expected;
};

// The list is a function-local static built once, so its indexes stay stable. Both the parameter
// range with its name generator and each test's lookup use it.
const std::vector<ApplyCase>& cases()
{
    static const std::vector<ApplyCase> list = {
        // Page 3: only the air-particle amplifier writes.
        {"T6ScalingDisplayOnly", 6, 1, 1, 3,
         [](CfgModel& m, const typParamImage& im) {
             // Adding 5 to the stored display point makes the text always differ. Only C025 is
             // written, because the untouched measured point sends nothing.
             setText(m, "txtScaling(1)", qPrintable(QString::number(im.dblScalingDisplay1 + 5)));
         },
         [](const typParamImage& im) { return QStringList{w("C025", im.dblScalingDisplay1 + 5)}; }},
        {"T6ScalingAll", 6, 1, 1, 3,
         [](CfgModel& m, const typParamImage& im) {
             // 1 - flag turns a 0/1 value into the other one, so the switch always differs and
             // 8010 always leads the writes. C028 and C025 follow only when the typed points
             // differ from the image.
             pick(m, "optScaling", 1 - im.intScalingFlag);
             setText(m, "txtScaling(0)", "120");
             setText(m, "txtScaling(1)", "240");
         },
         [](const typParamImage& im) {
             // The order of the expected list is the order the plan must send: the switch first,
             // then the measured point, then the display point.
             QStringList e{w("8010", 1 - im.intScalingFlag)};
             if (im.dblScalingMeasured1 != 120)
                 e << w("C028", 120);
             if (im.dblScalingDisplay1 != 240)
                 e << w("C025", 240);
             return e;
         }},
        {"T0ScalingNothing", 0, 1, 1, 3, [](CfgModel&, const typParamImage&) {},
         [](const typParamImage&) { return QStringList{}; }},
        // Page 5.
        {"T0DisplayReverseDigits", 0, 1, 1, 5,
         [](CfgModel& m, const typParamImage& im) {
             // The reverse switch is flipped and always written. Digits and lock are set to fixed
             // buttons, so their codes appear only when the image held another value.
             pick(m, "optRever", 1 - im.lngReverseFunction);
             pick(m, "optKeta", 2);
             pick(m, "optLock", 4);
         },
         [](const typParamImage& im) {
             QStringList e{w("8007", 1 - im.lngReverseFunction)};
             if (im.lngDisplayFiguresLimit != 2)
                 e << w("8009", 2);
             if (im.lngDisplayLockFunction != 4)
                 e << w("8003", 4);
             return e;
         }},
        {"T1SubDisplayConverted", 1, 1, 1, 5,
         [](CfgModel& m, const typParamImage& im) { pick(m, "optSubDigE", im.lngSubdisplayFunction == 1 ? 0 : 1); },
         [](const typParamImage& im) { return QStringList{w("800C", im.lngSubdisplayFunction == 1 ? 6 : 0)}; }},
        {"T2SubDisplayFour", 2, 1, 1, 5,
         [](CfgModel& m, const typParamImage& im) { pick(m, "optSubDig2", im.lngSubdisplayFunction == 4 ? 0 : 4); },
         [](const typParamImage& im) { return QStringList{w("800C", im.lngSubdisplayFunction == 4 ? 0 : 6)}; }},
        {"T3ThirdButtonAlwaysWritten", 3, 1, 1, 5,
         [](CfgModel& m, const typParamImage& im) {
             // Button 2 of the third sub-display group is expected as an 800C write of 6 whatever
             // the image held, and it comes before the reverse write.
             pick(m, "optSubDig3", 2);
             pick(m, "optRever", 1 - im.lngReverseFunction);
         },
         [](const typParamImage& im) { return QStringList{w("800C", 6), w("8007", 1 - im.lngReverseFunction)}; }},
        {"T4SubDisplayGap", 4, 1, 1, 5,
         [](CfgModel& m, const typParamImage& im) { pick(m, "optSubDig4", im.lngSubdisplayFunction == 7 ? 6 : 7); },
         [](const typParamImage& im) { return QStringList{w("800C", im.lngSubdisplayFunction == 7 ? 6 : 7)}; }},
        {"T5Economy", 5, 1, 1, 5,
         [](CfgModel& m, const typParamImage& im) { pick(m, "optEco", 1 - im.lngEconomicalFunction); },
         [](const typParamImage& im) { return QStringList{w("8008", 1 - im.lngEconomicalFunction)}; }},
        {"T6Sensitivity", 6, 1, 1, 5,
         [](CfgModel& m, const typParamImage& im) { pick(m, "optSensitivity", 1 - im.intSensitivity); },
         [](const typParamImage& im) { return QStringList{w("801F", 1 - im.intSensitivity)}; }},
        // Page 6.
        {"T0Gain", 0, 1, 1, 6,
         [](CfgModel& m, const typParamImage& im) {
             // Choosing 2 when the image holds 3 (and 3 otherwise) guarantees the gain differs.
             // The zero-reset write 800B comes before the gain write 800E.
             pick(m, "optZeroset", 1 - im.lngZeroResetFunction);
             pick(m, "optGein", im.lngGainSelect == 3 ? 2 : 3);
         },
         [](const typParamImage& im) {
             // Both codes are expected unconditionally, because both picks always differ from the
             // image.
             return QStringList{w("800B", 1 - im.lngZeroResetFunction), w("800E", im.lngGainSelect == 3 ? 2 : 3)};
         }},
        {"T1ForfendOnChannel1", 1, 2, 1, 6,
         [](CfgModel& m, const typParamImage&) {
             // On channel 1 of two, the offset C022 is written first on every apply. Its value is
             // the offset times the point factor, for example 1.5 with factor 100 gives 150. The
             // forfend switch and amplifier count follow only if they differ.
             pick(m, "optForfend", 1);
             setText(m, "txtAmplifer", "3");
         },
         [](const typParamImage& im) {
             // The offset write is listed unconditionally, since the plan sends it even when
             // nothing on the page was edited.
             QStringList e{w("C022", im.dblZeroResetOffset * im.dblPointFactor)};
             if (im.lngForfend != 1)
                 e << w("8014", 1);
             if (im.lngForfendAmplifier != 3)
                 e << w("C03F", 3);
             return e;
         }},
        {"T1ForfendOffOnChannel2", 1, 2, 2, 6,
         [](CfgModel& m, const typParamImage&) { pick(m, "optForfend", 1); },
         [](const typParamImage& im) { return QStringList{w("C022", im.dblZeroResetOffset * im.dblPointFactor)}; }},
        {"T2OffsetAndGain", 2, 1, 1, 6,
         [](CfgModel& m, const typParamImage& im) { pick(m, "optGein", im.lngGainSelect == 1 ? 2 : 1); },
         [](const typParamImage& im) {
             // Type 2 also writes the offset on every apply, ahead of the always-differing gain.
             return QStringList{w("C022", im.dblZeroResetOffset * im.dblPointFactor),
                                w("800E", im.lngGainSelect == 1 ? 2 : 1)};
         }},
        {"T3Offset", 3, 1, 1, 6, [](CfgModel& m, const typParamImage&) { setText(m, "txtZerori", "0"); },
         [](const typParamImage&) { return QStringList{w("C022", 0)}; }},
        {"T4KeyLockAndWarning", 4, 1, 1, 6,
         [](CfgModel& m, const typParamImage& im) { pick(m, "optKeyLock", 1 - im.lngKeyLockFunction); },
         [](const typParamImage& im) {
             // A warning factor of 0 counts as 1 here, so level 7 with factor 0 is written as 7.
             // The warning level goes after the key-lock write even though only the key lock was
             // edited.
             const double factor = im.dblWarningFactor == 0 ? 1 : im.dblWarningFactor;
             return QStringList{w("800F", 1 - im.lngKeyLockFunction), w("C04F", im.dblWarningLevel * factor)};
         }},
        {"T5SensorForm", 5, 1, 1, 6,
         [](CfgModel& m, const typParamImage& im) { pick(m, "optSenfor", im.lngSensorForm == 2 ? 1 : 2); },
         [](const typParamImage& im) {
             // The sensor form of type 5 is expected under 801F, the same code the sensitivity of
             // type 6 uses on page 5.
             return QStringList{w("C022", im.dblZeroResetOffset * im.dblPointFactor),
                                w("801F", im.lngSensorForm == 2 ? 1 : 2)};
         }},
        {"T6KeyLockOnly", 6, 1, 1, 6,
         [](CfgModel& m, const typParamImage& im) { pick(m, "optKeyLock", 1 - im.lngKeyLockFunction); },
         [](const typParamImage& im) { return QStringList{w("800F", 1 - im.lngKeyLockFunction)}; }},
        // Page 8.
        {"T4DistanceUser", 4, 1, 1, 8,
         [](CfgModel& m, const typParamImage&) {
             // With user distance (button 0), the text 12.34 is written to C04A as 1234. The
             // switch 8018 is written only if the image held another mode.
             pick(m, "optDisMea", 0);
             setText(m, "txtSensorDis", "12.34");
         },
         [](const typParamImage& im) {
             QStringList e;
             if (im.lngDistanceMeasurement != 0)
                 e << w("8018", 0);
             // The distance is expected even when it equals the image. The area size C04B is
             // appended only when the image has the area on.
             e << w("C04A", 1234);
             if (im.lngArea != 0)
                 e << w("C04B", im.dblAreaSize);
             return e;
         }},
        {"T4DistanceFixedAreaOn", 4, 1, 1, 8,
         [](CfgModel& m, const typParamImage&) {
             // Fixed distance with the area turned on and a size of 7: the switches come first if
             // they differ, and the size C04B is always last.
             pick(m, "optDisMea", 2);
             pick(m, "optComDetAreaSize", 1);
             setText(m, "txtAreaSize", "7");
         },
         [](const typParamImage& im) {
             QStringList e;
             if (im.lngDistanceMeasurement != 2)
                 e << w("8018", 2);
             if (im.lngArea != 1)
                 e << w("8019", 1);
             return e << w("C04B", 7);
         }},
        {"T6Wind", 6, 1, 1, 8,
         [](CfgModel& m, const typParamImage& im) {
             // On type 6, C04B carries the high-power time, written as the stored time plus 1,
             // after the target-class switch, which is flipped between 1 and 2.
             pick(m, "optTargetClass", im.intTargetClass == 2 ? 1 : 2);
             setText(m, "txtHPowerTime", qPrintable(QString::number(im.intHighPowerTime + 1)));
         },
         [](const typParamImage& im) {
             return QStringList{w("801B", im.intTargetClass == 2 ? 1 : 2), w("C04B", im.intHighPowerTime + 1)};
         }},
        {"T2DistanceNothing", 2, 1, 1, 8, [](CfgModel&, const typParamImage&) {},
         [](const typParamImage&) { return QStringList{}; }},
    };
    // The static lives for the whole run, so the references handed out by at() never dangle.
    return list;
}

// The integer parameter is an index into cases().
class OtherPageApply : public readtest::EmulatorFixture, public ::testing::WithParamInterface<int> {};

TEST_P(OtherPageApply, WritesExactlyThePlan)
{
    // at() throws for an index past the list instead of reading outside it.
    const ApplyCase& c = cases().at(GetParam());
    start(c.type, c.channels, c.current);
    // The whole image is read from the emulator first, so both the model's layout and the expected
    // writes start from what the amplifier really holds.
    ASSERT_TRUE(fnkReadAllSettings(amp()));
    FakePageHost host;
    CfgModel model(amp(), &host);
    // Every page from 3 to 9 is laid out, not only the one under test, as the window does. This
    // shows that the other pages' state does not leak into this page's plan.
    for (int page = 3; page <= 9; ++page)
        model.page(page).layout();
    // An untouched page of the types that write on every apply writes only those.
    const typParamImage before = amp().image().gTypParamImage;
    c.edit(model, before);
    // The plan is built from the edited model before the log is cleared. The log clear then drops
    // the earlier read commands, so only the plan's run is compared.
    const WritePlan plan = model.page(c.page).write();
    sim->clearLog();
    EXPECT_TRUE(runOnCurrentChannel(amp(), plan).completed);
    // Only parameter writes are kept from the emulator's command log. They are in the same w(code,
    // value) form the cases build.
    const QStringList sent = paramWrites(sim->commands());
    EXPECT_EQ(sent, c.expected(before)) << c.name;
    // One write per plan step: no step is retried or split, and none is skipped.
    EXPECT_EQ(sent.size(), static_cast<qsizetype>(plan.steps.size()));
    EXPECT_TRUE(shown.isEmpty());
}

// Each instance is named after its case, so a failure names the case and not just its index.
INSTANTIATE_TEST_SUITE_P(EveryType, OtherPageApply, ::testing::Range(0, static_cast<int>(cases().size())),
                         [](const auto& info) { return std::string(cases().at(info.param).name); });

class BankPick : public readtest::EmulatorFixture {};

TEST_F(BankPick, YesWritesNoAndRefusalShowTheAmplifiersBank)
{
    start(4, 1, 1);
    ASSERT_TRUE(fnkReadAllSettings(amp()));
    // The amplifier's settings, the after-change operation counted instead of sent.
    struct CountingAccess : lnk::SettingsAccess {
        lnk::SystemImage& image() override { return amp.image(); }
        explicit CountingAccess(lnk::SettingsAccess& amp) : amp(amp) {}
        QString readParam(const QString& code, int channel, double& value, int format) override
        {
            return amp.readParam(code, channel, value, format);
        }
        QString writeParam(const QString& code, int channel, double value, int byteFlag) override
        {
            return amp.writeParam(code, channel, value, byteFlag);
        }
        QString sendOperation(const QString& op, int channel, const QString& info, int noDialog) override
        {
            return amp.sendOperation(op, channel, info, noDialog);
        }
        QString sendAfterChange() override
        {
            ++afterChange;
            return QStringLiteral("0000");
        }
        bool probeChannel(int channel) override { return amp.probeChannel(channel); }
        bool readTypeBlock(int type, int16_t endFlag) override { return amp.readTypeBlock(type, endFlag); }
        bool readGroup(int page, int16_t endFlag) override { return amp.readGroup(page, endFlag); }
        bool readAllSettings() override { return amp.readAllSettings(); }
        bool setCalculationMode(long mode) override { return amp.setCalculationMode(mode); }
        QString sendOperationValue(const QString& op, int channel, double value) override { return amp.sendOperationValue(op, channel, value); }
        lnk::SettingsAccess& amp;
        int afterChange = 0;
    } link(amp());
    // This is a reference, so the checks below read the live count after each pick.
    const int& afterChange = link.afterChange;
    // The model is built on the counting link, so the after-change it sends after a bank write
    // reaches the counter.
    CfgModel model(link);
    model.page(9).layout();
    const int shown = amp().image().gTypParamImage.lngBankNumber;
    // The shown bank is set equal to the amplifier's bank, so the list starts on it.
    amp().image().gTypParamImage.lngBankNumberShown = shown;
    EXPECT_EQ(model.bankList().listIndex, shown);
    EXPECT_TRUE(model.bankList().enabled);
    // (shown + 1) % 4 always differs from shown within banks 0 to 3, for example 3 gives 0.
    const int other = (shown + 1) % 4;

    // No: nothing is written, the list shows the bank again.
    sim->clearLog();
    model.bankList().setListIndex(other);
    // Answering no sends nothing and puts the list back on the bank the image holds.
    model.bankPicked(false);
    EXPECT_TRUE(paramWrites(sim->commands()).isEmpty());
    EXPECT_EQ(model.bankList().listIndex, shown);

    // Yes: C013 is written and the image takes the bank.
    sim->clearLog();
    model.bankList().setListIndex(other);
    // Answering yes writes the list's bank under C013. The image takes it as both the bank and the
    // shown bank, and exactly one after-change follows.
    model.bankPicked(true);
    EXPECT_EQ(paramWrites(sim->commands()), QStringList{w("C013", other)});
    EXPECT_EQ(amp().image().gTypParamImage.lngBankNumber, other);
    EXPECT_EQ(amp().image().gTypParamImage.lngBankNumberShown, other);
    EXPECT_EQ(afterChange, 1);

    // A refused write: the list goes back to the bank the image holds.
    sim->addFault(ampsim::FaultRule("0202C013", ampsim::FaultKind::Response, "2203"));
    // The list is moved back to the old bank, which now differs from the image's bank.
    model.bankList().setListIndex(shown);
    model.bankPicked(true);
    // After the refusal the list returns to the image's bank, the image keeps it, and no further
    // after-change is counted.
    EXPECT_EQ(model.bankList().listIndex, other);
    EXPECT_EQ(amp().image().gTypParamImage.lngBankNumber, other);
    EXPECT_EQ(afterChange, 1);
}

} // namespace

#endif
