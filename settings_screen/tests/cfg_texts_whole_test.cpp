// Texts of the settings window shown whole: every cell of the Current Settings list
// (no word broken, every line inside its row) for every amplifier type and page, and the
// distance page's frame captions inside their frames, the frames clear of each other.
#include "platform/controls/control_util.h"
#include "platform/controls/frame.h"
#include "platform/controls/grid.h"
#include "settings_screen/cfg_sensor_window.h"
#include "settings_screen/cfg_window.h"
#include "settings_screen/tests/cfg_window_fixture.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTextLayout>

namespace {

using namespace cfgtest;

class CfgTextsWholeTest : public CfgWindowLanguages {};

// The lines a cell breaks its text into within widthPixels, as the grid's delegate does.
QStringList cellLines(const QFont& font, const QString& text, int widthPixels)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(widthPixels);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

// Why the cell (row, col) of the grid does not show its text whole; empty when it does.
QString cellMisfit(const QTableWidget& grid, int row, int col)
{
    const QString text = grid.item(row, col) ? grid.item(row, col)->text() : QString();
    if (text.isEmpty())
        return {};
    const QFont font = grid.font();
    const QFontMetrics metrics(font);
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    const int line = grid.showGrid() ? 1 : 0;
    const int room = grid.columnWidth(col) - line - 2 * margin;
    // Laid out at word boundaries only (between words, and between the characters of a
    // text without blanks), a line wider than the cell holds a word the cell breaks inside.
    {
        QTextLayout words(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        words.setTextOption(option);
        words.beginLayout();
        for (QTextLine l = words.createLine(); l.isValid(); l = words.createLine()) {
            l.setLineWidth(room);
            if (l.naturalTextWidth() > room) {
                const QString word = text.mid(l.textStart(), l.textLength()).trimmed();
                words.endLayout();
                return QStringLiteral("\"%1\" (%2 px) is broken in %3 px").arg(word).arg(metrics.horizontalAdvance(word)).arg(room);
            }
        }
        words.endLayout();
    }
    const QStringList lines = cellLines(font, text, room);
    const int height = static_cast<int>(lines.size()) * metrics.lineSpacing();
    if (height > grid.rowHeight(row) - line)
        return QStringLiteral("%1 lines (%2 px) in a row of %3 px").arg(lines.size()).arg(height).arg(grid.rowHeight(row));
    return {};
}

TEST_P(CfgTextsWholeTest, EveryCurrentSettingsCellShowsItsTextWhole)
{
    for (int type = 0; type <= 6; ++type) {
        open(type);
        for (int page = 0; page < cfgscr::kPageCount; ++page) {
            window->cfg_Settei(page);
            window->cfg_Sensor_Hyoji(page);
            const ctl::Grid& grid = *sensor->grdSettei;
            // The two columns take the grid's width, the scroll bar's room aside.
            const int columns = grid.columnWidth(0) + grid.columnWidth(1);
            EXPECT_LE(columns, grid.contentsRect().width()) << "type " << type << " page " << page;
            for (int row = 0; row < sensor->rowCount(); ++row)
                for (int col = 0; col < 2; ++col) {
                    const QString why = cellMisfit(grid, row, col);
                    EXPECT_TRUE(why.isEmpty()) << "type " << type << " page " << page << " cell " << row << ","
                                               << col << ": " << why.toStdString();
                }
        }
    }
}

TEST_P(CfgTextsWholeTest, DistanceFramesShowTheirCaptionsWholeApart)
{
    open(4);
    window->cfg_Settei(8);
    const char* const names[] = {"frmMeaMode", "frmDisMea",  "frmSensorDis", "frmComDetAreaSize",
                                 "frmAreaSize", "frmRefCH", "frmOutType"};
    std::vector<QGroupBox*> frames;
    for (const char* name : names) {
        auto* box = qobject_cast<QGroupBox*>(find(name));
        ASSERT_NE(box, nullptr) << name;
        ASSERT_FALSE(box->title().isEmpty()) << name;
        frames.push_back(box);
        EXPECT_TRUE(box->parentWidget()->rect().contains(box->geometry())) << name << " leaves its page";
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.lineWidth = 1;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        EXPECT_GE(label.width(), QFontMetrics(box->font()).horizontalAdvance(box->title())) << name;
        EXPECT_LE(label.right(), box->width() - 1) << name << " \"" << box->title().toStdString() << "\" "
                                                   << label.width() << " px in " << box->width() << " px";
    }
    for (size_t i = 0; i < frames.size(); ++i)
        for (size_t j = i + 1; j < frames.size(); ++j)
            EXPECT_FALSE(frames[i]->geometry().intersects(frames[j]->geometry()))
                << names[i] << " overlaps " << names[j];
}

INSTANTIATE_TEST_SUITE_P(Languages, CfgTextsWholeTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("English") : std::string("Japanese");
                         });

} // namespace
