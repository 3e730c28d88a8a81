// What the option buttons of the display, special-functions and distance pages say, on
// the settings window as each amplifier type loads it, in both languages: every button
// names what its index sets (a caption that names another setting fails), and the
// Current Settings list names the value with the button's words.
#include "platform/controls/grid.h"
#include "platform/controls/option_array.h"
#include "settings_screen/cfg_sensor_window.h"
#include "settings_screen/cfg_window.h"
#include "settings_screen/tests/cfg_window_fixture.h"
#include "test_support/option_meanings.h"

namespace {

using namespace cfgtest;
using meanings::holdsAll;

class OptionCaptionsTest : public CfgWindowLanguages {
protected:
    QStringList words(const meanings::OptionMeaning& m) const { return english() ? m.english : m.japanese; }
    QString buttonText(const meanings::OptionMeaning& m) const
    {
        const QByteArray name = QByteArray(m.group) + '(' + QByteArray::number(m.index) + ')';
        auto* button = qobject_cast<ctl::OptionButton*>(find(name.constData()));
        return button ? button->caption() : QStringLiteral("<no button %1>").arg(QString::fromLatin1(name));
    }
};

TEST_P(OptionCaptionsTest, EveryOptionButtonNamesWhatItsIndexSetsOnEveryType)
{
    const std::vector<meanings::OptionMeaning> rows = meanings::optionMeanings();
    for (int type = 0; type <= 6; ++type) {
        open(type);
        for (const meanings::OptionMeaning& m : rows) {
            const QString text = buttonText(m);
            EXPECT_TRUE(holdsAll(text, words(m)))
                << "type " << type << ", " << m.group << "(" << m.index << ") sets " << m.meaning << " but reads \""
                << text.toStdString() << "\"";
        }
    }
}

// No two buttons of one group read alike on any type's page, in either language.
TEST_P(OptionCaptionsTest, NoTwoButtonsOfAGroupReadAlike)
{
    const std::vector<meanings::OptionMeaning> rows = meanings::optionMeanings();
    for (int type = 0; type <= 6; ++type) {
        open(type);
        for (size_t a = 0; a < rows.size(); ++a)
            for (size_t b = a + 1; b < rows.size(); ++b) {
                if (QLatin1String(rows[a].group) != QLatin1String(rows[b].group))
                    continue;
                const QString first = buttonText(rows[a]);
                EXPECT_NE(first, buttonText(rows[b]))
                    << "type " << type << ", " << rows[a].group << "(" << rows[a].index << ") and (" << rows[b].index
                    << ") both read \"" << first.toStdString() << "\"";
            }
    }
}

// The list beside the page shows the chosen button's caption as the value: the amplifier
// value of each sub-display button of the type, read back into the list, names the same
// meaning as the button.
TEST_P(OptionCaptionsTest, TheCurrentSettingsListNamesTheSubDisplayAsItsButtonDoes)
{
    for (const meanings::OptionMeaning& m : meanings::optionMeanings()) {
        if (m.value != meanings::ValueText::Subdisplay)
            continue;
        open(m.type);
        image().gTypParamImage.lngSubdisplayFunction = m.index;
        window->cfg_Settei(5);
        window->cfg_Sensor_Hyoji(5);
        const QString value = sensor->grdSettei->textMatrix(0, 1);
        EXPECT_TRUE(holdsAll(value, words(m)))
            << "type " << m.type << " sub display " << m.index << " (" << m.meaning << ") is listed as \""
            << value.toStdString() << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, OptionCaptionsTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "English" : "Japanese"; });

} // namespace
