// The adjustment windows over the emulator, for every amplifier type that offers them and
// in each language: every text they write while they are used (the input ranges and
// units of each output kind, the units of the fine adjustment, the range and each mark of
// the linearity correction before and after each distance is taught) is drawn whole in
// its room, clear of the other controls.
#include "frame/core/globals_text.h"
#include "frame/core/interface_state.h"
#include "link/amplifier.h"
#include "link/group_readers.h"
#include "link/read_all.h"
#include "platform/controls/command_button.h"
#include "platform/controls/option_array.h"
#include "test_support/text_fit.h"
#include "wizards/analog_points_window.h"
#include "wizards/analog_trim_window.h"
#include "wizards/linearity_window.h"
#include "wizards/tests/wizard_test_support.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

class WizardTextsFit : public wiztest::WizardFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        WizardFixture::SetUp();
        core::resetLanguageLibrary();
        ASSERT_TRUE(wiztest::loadLanguage(GetParam()));
        // The interface font the start-up names (text 100), as the program shows it.
        gStrFontName = wiztest::text(100);
    }
    void TearDown() override
    {
        gIntOpenDialogs = 0;
        WizardFixture::TearDown();
    }

    // The window as it stands: each problem once, with the state it showed in.
    void look(QWidget* window, const QString& state)
    {
        QCoreApplication::sendPostedEvents();
        window->grab();
        checked << state;
        for (const QString& problem : textfit::misfits(window) + textfit::overlaps(window))
            if (!seen.contains(problem)) {
                seen.insert(problem);
                problems << state + QStringLiteral(": ") + problem;
            }
    }
    std::string report() const { return problems.join(QLatin1Char('\n')).toStdString(); }

    QSet<QString> seen;
    QStringList problems;
    QStringList checked;
};

TEST_P(WizardTextsFit, AdjustmentWindowsShowEveryTextWhole)
{
    for (int type = 0; type <= 6; ++type) {
        const QString suffix = QStringLiteral(" (type %1)").arg(type);
        {
            auto c = startCase(type, 1, 1);
            // The settings the window starts from, as the settings screen read them.
            fnkReadMonitorFocusGroup(amp(), 0);
            lnk::readBlockOfType(amp(), type, 0);
            FrmMonitor w(amp());
            w.load();
            if (w.loaded()) {
                for (int kind = 0; kind < 2; ++kind) {
                    if (!w.optSyutsuryoku.item(kind)->isEnabled())
                        continue;
                    w.optSyutsuryoku.select(kind);
                    look(&w, QStringLiteral("frmMonitor") + suffix + QStringLiteral(" kind %1").arg(kind));
                }
                w.unload();
            }
        }
        {
            auto c = startCase(type, 1, 1);
            FrmRiniaMode w(amp());
            w.load();
            if (w.loaded()) {
                look(&w, QStringLiteral("frmRiniaMode") + suffix);
                w.unload();
            }
        }
        {
            auto c = startCase(type, 1, 1);
            FrmRiniaProof w(amp());
            w.load();
            if (w.loaded()) {
                const QString window = QStringLiteral("frmRiniaProof") + suffix;
                look(&w, window + QStringLiteral(" at its start"));
                for (int material = 0; material < w.optMaterial.count(); ++material) {
                    w.optMaterial.item(material)->click();
                    look(&w, window + QStringLiteral(" material %1").arg(material));
                }
                for (size_t distance = 0; distance < w.cmdDistance.size(); ++distance) {
                    w.cmdDistance[distance]->click();
                    look(&w, window + QStringLiteral(" distance %1 taught").arg(distance));
                }
                w.unload();
            }
        }
        gIntOpenDialogs = 0;
    }
    // Each window opens for at least one type.
    for (const char* name : {"frmMonitor", "frmRiniaMode", "frmRiniaProof"})
        EXPECT_TRUE(std::any_of(checked.begin(), checked.end(),
                                [name](const QString& s) { return s.startsWith(QLatin1String(name)); }))
            << name << " never opened: " << checked.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(problems.isEmpty()) << report();
}

INSTANTIATE_TEST_SUITE_P(Languages, WizardTextsFit, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Japanese"; });

} // namespace
