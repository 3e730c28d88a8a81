// The channel lists of the monitoring screens offer the outputs of the connected
// channels only (online), every output the configuration lays out (offline): the graph
// option's list and grid, the output selection and the logging screen's trend channel.
// The digital display's Edit sheet offers every laid-out output in both, so that the
// first layout, whose cells show outputs 1 to 8, is one it takes whatever is connected.
// Eight outputs are laid out in the judge category.
#include "frame/config/app_config.h"
#include "frame/config/view_file_globals.h"
#include "frame/core/globals_text.h"
#include "frame/core/interface_state.h"
#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "frame/core/own_strings.h"
#include "link/amplifier.h"
#include "link/system_image.h"
#include "monitoring/shared/monitoring_services.h"
#include "monitoring/digital/digital_config_window.h"
#include "monitoring/digital/digital_out_select_window.h"
#include "monitoring/graph/graph_option_dialog.h"
#include "monitoring/graph/graph_screen.h"
#include "monitoring/logging/log_globals.h"
#include "monitoring/logging/log_hooks.h"
#include "monitoring/logging/log_run_window.h"
#include "monitoring/logging/log_screen.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/sheet.h"
#include "platform/message_box.h"
#include "platform/testsupport/scoped_env.h"
#include "test_support/plain_link.h"

#include <functional>
#include <ostream>
#include <gtest/gtest.h>

namespace {

// The channel texts a list offers, in order (a grid's cells and rows that can be ticked;
// the graph option and the output selection keep the outputs of channels not connected
// as grey, locked cells and rows).
// The texts a list offers, made over the program's amplifier.
using OfferedTexts = std::function<QStringList(lnk::Amplifier&)>;

QStringList tickableCells(const ctl::Sheet& sheet)
{
    QStringList out;
    for (int row = 1; row <= sheet.maxRows(); ++row)
        for (int col = 1; col <= sheet.maxCols(); ++col)
            if (sheet.cellType(col, row) == ctl::Sheet::CheckBoxCell && !sheet.locked(col, row))
                out << sheet.text(col, row);
    return out;
}

QStringList comboTexts(const ctl::ComboBox& combo)
{
    QStringList out;
    for (int i = 0; i < combo.count(); ++i)
        out << combo.itemText(i);
    return out;
}

struct ChannelList {
    const char* name;
    OfferedTexts offered;
    // Offline no output of these lists can be chosen (no channel is connected); the others
    // offer every laid-out output.
    bool noneOffline = false;
    // Every laid-out output, online too.
    bool everyLaidOut = false;
};

const ChannelList kLists[] = {
    {"graph option list",
     [](lnk::Amplifier& amp) {
         // No graph window to apply the choice to.
         mon::GraphModel graph;
         FrmGrpOption dialog(graph, amp.image(), nullptr);
         dialog.load();
         return comboTexts(*dialog.cmbOutNo);
     },
     true},
    {"graph option grid",
     [](lnk::Amplifier& amp) {
         // No graph window to apply the choice to.
         mon::GraphModel graph;
         FrmGrpOption dialog(graph, amp.image(), nullptr);
         dialog.load();
         return tickableCells(*dialog.spdOutSelect);
     },
     true},
    {"output selection",
     [](lnk::Amplifier& amp) {
         QString list = QStringLiteral("0,1,2,3,4,5,6,7");
         FrmOutSelect dialog(list, amp.image());
         dialog.load();
         QStringList rows;
         for (int row = 1; row <= dialog.spdOutSelect->maxRows(); ++row)
             if (!dialog.spdOutSelect->locked(1, row))
                 rows << dialog.spdOutSelect->text(1, row);
         return rows;
     },
     true},
    {"logging trend channel",
     [](lnk::Amplifier& amp) {
         // A list that names every laid-out output, as a run on a larger unit left it.
         mon::logRunWindow()->SelectOutList = QStringLiteral("0,1,2,3,4,5,6,7");
         mon::MonitoringServices services;
         mon::RegistryLogNeighbours neighbours(services);
         FrmLog screen(nullptr, amp, neighbours, neighbours);
         screen.cmbGrpCH_AddItem();
         return comboTexts(*screen.cmbGrpCH);
     }},
    {"Edit sheet channel",
     [](lnk::Amplifier&) {
         FrmDigConfig sheet;
         sheet.load();
         QStringList entries = sheet.spdDigConfig->comboEntries(2, 1);
         entries.removeAll(QString());   // the "no output" entry
         sheet.unload();
         return entries;
     },
     false, true},
};

struct Connection {
    bool online;
    int channels;
    int offered;
};

void PrintTo(const ChannelList& list, std::ostream* os)
{
    *os << list.name;
}

void PrintTo(const Connection& c, std::ostream* os)
{
    *os << (c.online ? "online, " : "offline, ") << c.channels << " channel(s)";
}

const Connection kConnections[] = {{true, 1, 1}, {true, 3, 3}, {true, 8, 8}, {true, 12, 8}, {false, 0, 8}};

class ChannelListsTest : public ::testing::TestWithParam<std::tuple<ChannelList, Connection>> {
protected:
    void SetUp() override
    {
        plat::setMessageBoxService(&boxes);
        core::loadResLibraryFor(true);
        resetAll();
        const Connection& c = std::get<1>(GetParam());
        link.amp().image().gLngOnline = c.online ? 1 : 0;
        link.amp().image().gDblChCount = c.channels;
        gStrDelimit = QStringLiteral(",");
        for (typAppConfig* config : {&gTypAppConfig, &gTypAppConfigBackup}) {
            config->lngCurrentBank = 0;
            config->lngUnitLayout[4 * CatJudge + 1] = 8;
        }
        gTypBank[0].lngNumber = 0;
        gTypBank[0].lngTriggerMode = 0;
        gTypBankBackup[0].lngNumber = 0;
        gTypBankBackup[0].lngTriggerMode = 0;
    }
    void TearDown() override
    {
        mon::logRunWindow()->SelectOutList.clear();
        resetAll();
        plat::setMessageBoxService(nullptr);
    }
    void resetAll()
    {
        link.amp().image() = lnk::SystemImage();
        cfg::resetConfigModel();
        cfg::resetViewFileGlobals();
        core::resetInterfaceState();
        resetLogGlobals();
    }

    plat::testsupport::ScopedEnv program{"QEL_PROGRAM_DIR", qgetenv("QEL_BUILD_PROGRAM_DIR")};
    plat::ScriptedMessageBoxes boxes;
    // The program's amplifier: the connection the lists are made for.
    testsupport::PlainLink link;
};

TEST_P(ChannelListsTest, OffersTheOutputsOfTheConnectedChannels)
{
    const auto& [list, connection] = GetParam();
    QStringList expected;
    const int laidOut = 8;
    const int offered = list.everyLaidOut                          ? laidOut
                        : !connection.online && list.noneOffline ? 0
                                                                 : connection.offered;
    for (int n = 1; n <= offered; ++n)
        expected << fnkLoadAppString(2) + QString::number(n);
    EXPECT_EQ(list.offered(link.amp()), expected) << list.name;
    EXPECT_TRUE(boxes.shown().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(ListsAndCounts, ChannelListsTest,
                         ::testing::Combine(::testing::ValuesIn(kLists), ::testing::ValuesIn(kConnections)),
                         [](const auto& info) {
                             const Connection& c = std::get<1>(info.param);
                             QString name = QString::fromLatin1(std::get<0>(info.param).name);
                             name.remove(QLatin1Char(' '));
                             return (name + (c.online ? QStringLiteral("_online%1").arg(c.channels)
                                                      : QStringLiteral("_offline"))).toStdString();
                         });

} // namespace
