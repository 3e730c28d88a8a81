// The configuration model: compare, copy, lookups, bank and tables, parameter texts.
#include "test_support/app_config_fixture.h"

#include <functional>

using namespace cfgtest;

namespace {

// Tests of the configuration model, run on the ModelTest fixture. The fixture's globals hold three
// sets: a working set (gTypAppConfig, gTypBank, gTypCfgTable), a copy and a backup. The compare
// tests edit the copy after buildSmallModel and read the change list that fnkCompareConfig01 fills
// through gLngChangeCount and gTypChangeList; changeKinds and row1 are shorthand for that list and
// for rows of the copy's group 0. The copy tests check what subCopyConfig01 and subCopyConfig move
// from the working set into the copy, and the lookup tests probe the fnkFind functions against the
// fixture's slot layout. The remaining tests cover moving rows between a bank and its tables and
// turning parameter values into text, where bad input is counted by reports() rather than ending
// the run.
std::vector<int32_t> changeKinds()
{
    std::vector<int32_t> kinds;
    for (int i = 0; i < gLngChangeCount; ++i)
        kinds.push_back(gTypChangeList[i].lngKind);
    return kinds;
}

// Gives a row of gTypCfgTableCopy's group 0 by reference so a case can edit it in place; this is
// set 1, the set the compare cases change.
typBankUnit& row1(int category, int row) { return gTypCfgTableCopy[0].typCategory[category].typRow[row]; }

} // namespace

// ---- Compare -------------------------------------------------------------------------------

TEST_F(ModelTest, IdenticalSetsCompareEqual)
{
    // Straight after setup the working set and the copy match, so the comparison finds nothing and
    // leaves gLngChangeCount at 0.
    EXPECT_EQ(fnkCompareConfig01(), 0);
    EXPECT_EQ(gLngChangeCount, 0);
}

// One table entry: a trace name, an edit made to the copy, and the change kinds expected in list
// order; an empty list means the comparison is expected to ignore that field.
struct CompareCase {
    const char* name;
    std::function<void()> change;   // applied to set 1
    std::vector<int32_t> kinds;
};

TEST_F(ModelTest, EachChangeGivesItsKind)
{
    // lngTriggerParam5 and a bank's typUnit contents are expected to be ignored, while the same
    // kind of data in a table row is compared. A row edit yields one kind per changed field in the
    // order the row is checked: item before pair count, parameter number before value.
    const CompareCase cases[] = {
        {"amp count", [] { gTypAppConfigCopy.lngAmpCount = 5; }, {ChgAmpCount}},
        {"bank bits", [] { gTypAppConfigCopy.lngBankBits = 2; }, {ChgBankCount}},
        {"measure cycle", [] { gTypAppConfigCopy.lngMeasureCycle = 9; }, {ChgMeasureCycle}},
        {"group name case", [] { gTypAppConfigCopy.strGroupName = "group"; }, {ChgGroupName}},
        {"current bank", [] { gTypAppConfigCopy.lngCurrentBank = 1; }, {ChgCurrentBank}},
        {"trigger level", [] { gTypBankCopy[1].lngTriggerLevel = 3; }, {ChgTriggerLevel}},
        {"param5 is not compared", [] { gTypBankCopy[1].lngTriggerParam5 = 3; }, {}},
        {"bank slot is not compared", [] { gTypBankCopy[0].typUnit[8].lngItem = 31; }, {}},
        {"row unit", [] { row1(CatCalc, 1).lngUnit = 77; }, {ChgRowUnit}},
        {"row replace string", [] { row1(CatCalc, 1).strReplaceString = "x"; }, {ChgReplaceString}},
        {"row item and count", [] { row1(CatCalc, 1).lngItem = 31; row1(CatCalc, 1).lngPairCount = 3; },
         {ChgRowItem, ChgRowPairCount}},
        {"pair number and value", [] { row1(CatJudge, 0).lngPair[1] = {5, 6}; }, {ChgParamNumber, ChgParamValue}},
    };
    for (const CompareCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The model is rebuilt for each case so that one edit does not carry into the next case's
        // change list.
        buildSmallModel();
        c.change();
        // One result covers the whole list: -1 when any change was found and 0 when none, so the
        // "row item and count" case gives two kinds but a single -1.
        EXPECT_EQ(fnkCompareConfig01(), c.kinds.empty() ? 0 : -1);
        EXPECT_EQ(changeKinds(), c.kinds);
    }
}

// The edits are made in the reverse of the expected order, which shows that the list is ordered by
// where a change lies (system fields, then banks, then table rows) and not by when it was made.
TEST_F(ModelTest, ChangesComeInSystemBankRowOrderWithTheirPlaces)
{
    row1(CatJudge, 1).lngPair[7][1] = 42;   // beyond the row's pair count: still compared
    gTypBankCopy[3].strName = "renamed";
    gTypAppConfigCopy.lngKeyLock = 1;
    gTypAppConfigCopy.strGroupName = "other";

    EXPECT_EQ(fnkCompareConfig01(), -1);
    ASSERT_EQ(changeKinds(), (std::vector<int32_t>{ChgKeyLock, ChgGroupName, ChgBankName, ChgParamValue}));
    // Each entry records its place: the bank index for a bank change, and group, category, row and
    // pair index for a pair change.
    EXPECT_EQ(gTypChangeList[2].lngBank, 3);
    const typChange& pair = gTypChangeList[3];
    EXPECT_EQ(pair.lngGroup, 0);
    EXPECT_EQ(pair.lngCategory, CatJudge);
    EXPECT_EQ(pair.lngRow, 1);
    EXPECT_EQ(pair.lngPair, 7);
}

// Giving every pair of every row in group 0 a new value yields more changes than gTypChangeList
// holds. The comparison then returns 0 instead of -1 and raises exactly one "out of range" report.
TEST_F(ModelTest, CompareThatOverflowsTheListReportsAndFails)
{
    for (typCategoryTable& table : gTypCfgTableCopy[0].typCategory)
        for (typBankUnit& row : table.typRow)
            for (auto& pair : row.lngPair)
                pair = {12345, 12345};
    EXPECT_EQ(fnkCompareConfig01(), 0);
    ASSERT_EQ(reports(), 1);
    EXPECT_TRUE(reportTexts()[0].contains("out of range")) << reportTexts()[0].toStdString();
}

// ---- Copy ----------------------------------------------------------------------------------

TEST_F(ModelTest, PartialCopyKeepsDefinitionsAndViewFileChoice)
{
    // subCopyConfig01 is expected to leave the copy's position mode, view file name, user mode and
    // item definitions as they were, yet carry system fields such as lngKeyLock across.
    gTypAppConfigCopy.bytPositionMode = 1;
    gTypAppConfigCopy.strPosFileName = "mine.ini";
    gTypAppConfigCopy.lngUserMode = 7;
    gTypCfgTableCopy[0].typCategory[CatCalc].typItem[0].strName = "kept";
    gTypAppConfig.lngUserMode = 3;
    gTypAppConfig.lngKeyLock = 1;

    subCopyConfig01();
    EXPECT_EQ(gTypAppConfigCopy.bytPositionMode, 1);
    EXPECT_EQ(gTypAppConfigCopy.strPosFileName, "mine.ini");
    EXPECT_EQ(gTypAppConfigCopy.lngUserMode, 7);
    EXPECT_EQ(gTypCfgTableCopy[0].typCategory[CatCalc].typItem[0].strName, "kept");
    EXPECT_EQ(gTypAppConfigCopy.lngKeyLock, 1);

    // The full form names source and target sets explicitly. With its last flag true it also
    // copies the user mode and the item definitions, but the view file name still stays.
    subCopyConfig(gTypAppConfig, gTypBank, gTypCfgTable, gTypAppConfigCopy, gTypBankCopy, gTypCfgTableCopy, 0, 1, true);
    EXPECT_EQ(gTypAppConfigCopy.lngUserMode, 3);
    EXPECT_EQ(gTypCfgTableCopy[0].typCategory[CatCalc].typItem[0].strName, "Add");
    EXPECT_EQ(gTypAppConfigCopy.strPosFileName, "mine.ini");
}

// Only the first lngPairCount pairs of a bank slot are copied: pair 0 arrives, while the copy's
// pair 3 keeps {9, 9} because slot 6 counts one pair.
TEST_F(ModelTest, CopyMovesOnlyCountedPairsOfBankSlots)
{
    gTypBankCopy[1].typUnit[6].lngPair[3] = {9, 9};
    gTypBank[1].typUnit[6].lngPair[3] = {1, 1};   // beyond the slot's one pair
    gTypBank[1].typUnit[6].lngPair[0] = {0, 5};
    subCopyConfig01();
    EXPECT_EQ(gTypBankCopy[1].typUnit[6].lngPair[0], (std::array<int32_t, 2>{0, 5}));
    EXPECT_EQ(gTypBankCopy[1].typUnit[6].lngPair[3], (std::array<int32_t, 2>{9, 9}));
}

TEST_F(ModelTest, CopyFoldsTheWorkingTablesIntoTheCurrentBank)
{
    // An edit on the tables of set 0 that was never written back into its bank.
    typBankUnit& judge = gTypCfgTable[0].typCategory[CatJudge].typRow[1];
    setSlot(judge, 0, 40, {{0, 9}, {1, 500}});
    judge.strReplaceString = "r";

    // The copy folds judge row 1 of the current bank (bank 0) into slot 11 of that bank in the
    // copy, taking item, pairs and replace string from the row but resetting the unit to the slot
    // number.
    subCopyConfig01();
    const typBankUnit& slot = gTypBankCopy[0].typUnit[11];
    EXPECT_EQ(slot.lngItem, 40);
    EXPECT_EQ(slot.lngUnit, 11);   // the slot number, not the row's unit
    EXPECT_EQ(slot.lngPairCount, 2);
    EXPECT_EQ(slot.lngPair[1], (std::array<int32_t, 2>{1, 500}));
    EXPECT_EQ(slot.strReplaceString, "r");
    EXPECT_EQ(gTypBankCopy[1].typUnit[11].lngItem, ItemNone);   // other banks untouched
}

TEST_F(ModelTest, CopyWithoutCurrentBankSkipsTheFold)
{
    // With lngCurrentBank naming no bank, nothing is folded, so no bank in the copy gets item 40
    // in slot 11.
    gTypAppConfig.lngCurrentBank = 6;   // no bank has this number
    gTypCfgTable[0].typCategory[CatJudge].typRow[1].lngItem = 40;
    subCopyConfig01();
    for (const typBank& bank : gTypBankCopy)
        EXPECT_NE(bank.typUnit[11].lngItem, 40);
}

// ---- Lookups -------------------------------------------------------------------------------

TEST_F(ModelTest, FindCategoryFollowsTheCurrentBanksTriggerMode)
{
    // In this layout slot 0 is trigger, slots 1 and 2 are graph, 11 is judge and 12 is term
    // config; slots 3 to 5 and anything from 13 on belong to no category and give -1.
    EXPECT_EQ(fnkFindCategory(0, 0, 0, 0), CatTrigger);
    EXPECT_EQ(fnkFindCategory(0, 0, 2, 0), CatGraph);
    EXPECT_EQ(fnkFindCategory(0, 0, 3, 0), -1);   // beyond the graph rows
    EXPECT_EQ(fnkFindCategory(0, 0, 5, 0), -1);
    EXPECT_EQ(fnkFindCategory(0, 0, 11, 0), CatJudge);
    EXPECT_EQ(fnkFindCategory(0, 0, 12, 0), CatTermConfig);
    EXPECT_EQ(fnkFindCategory(0, 0, 13, 0), -1);

    // With the current bank in trigger mode 2 the graph slots belong nowhere, whichever
    // bank the caller names.
    gTypBank[1].lngTriggerMode = 2;
    gTypAppConfig.lngCurrentBank = 1;
    EXPECT_EQ(fnkFindCategory(0, 0, 1, 0), -1);
    EXPECT_EQ(fnkFindCategory(0, 1, 1, 0), -1);
    gTypBank[1].lngTriggerMode = 5;
    EXPECT_EQ(fnkFindCategory(0, 0, 0, 0), -1);
}

TEST_F(ModelTest, FindBankAndTrigger)
{
    // fnkFindBank gives the index of the bank whose number matches in the given set and -1 when
    // none matches, but 0 when the set argument names no set.
    EXPECT_EQ(fnkFindBank(1, 0), 1);
    EXPECT_EQ(fnkFindBank(4, 0), -1);
    EXPECT_EQ(fnkFindBank(1, 7), 0);   // not a set
    gTypAppConfigCopy.lngCurrentBank = 1;
    // fnkCurrentTrigger1 follows the copy's current bank and fnkCurrentTrigger2 the backup's; a
    // current bank number that no bank carries (3 with two banks) gives -1.
    EXPECT_EQ(fnkCurrentTrigger1(), 1);
    gTypAppConfigBackup.lngCurrentBank = 3;
    EXPECT_EQ(fnkCurrentTrigger2(), -1);
}

TEST_F(ModelTest, FindItemDefFilterPassesOverItemsOffInTheMode)
{
    // fnkFindItemDef gives the index of the first definition that has the item number. With 1 as
    // its last argument it passes over definitions switched off by lngOffTrig0, so index 1 gives
    // way to index 2.
    typCategoryTable& calc = gTypCfgTable[0].typCategory[CatCalc];
    setItem(calc, 1, 31, "Sub", {});
    setItem(calc, 2, 31, "Sub2", {});
    calc.typItem[1].lngOffTrig0 = 1;
    EXPECT_EQ(fnkFindItemDef(0, CatCalc, 31, 0, 0), 1);
    EXPECT_EQ(fnkFindItemDef(0, CatCalc, 31, 0, 1), 2);
    EXPECT_EQ(fnkFindItemDef(0, CatCalc, 99, 0, 0), -1);
    calc.lngItemCount = -1;   // no such category in the Parameter file
    EXPECT_EQ(fnkFindItemDef(0, CatCalc, 30, 0, 0), -1);
}

TEST_F(ModelTest, FindKeyDefFilterNeedsTheFlagAndEnoughChannels)
{
    // When filtered, a key counts only if lngDef2 is set and lngDef4 is -1 or no more than the
    // set's two channels. Unfiltered, key 1 is found whatever those fields hold.
    typItemDef& item = gTypCfgTable[0].typCategory[CatCalc].typItem[0];
    item.typKey[1].lngDef2 = 1;
    item.typKey[1].lngDef4 = 3;   // applies from three channels; the set has two
    EXPECT_EQ(fnkFindKeyDef(0, CatCalc, 0, 1, 0, 0), 1);
    EXPECT_EQ(fnkFindKeyDef(0, CatCalc, 0, 1, 0, 1), -1);
    item.typKey[1].lngDef4 = -1;
    EXPECT_EQ(fnkFindKeyDef(0, CatCalc, 0, 1, 0, 1), 1);
    EXPECT_EQ(fnkFindKeyDef(0, CatCalc, 0, 0, 0, 1), -1);   // lngDef2 is 0
}

TEST_F(ModelTest, FindRowParamLooksOnlyAtCountedPairs)
{
    // fnkFindRowParam searches only the counted pairs: parameter 2 sits in pair 2, so cutting
    // lngPairCount to 2 hides it.
    EXPECT_EQ(fnkFindRowParam(0, CatJudge, 0, 2, 0), 2);
    gTypCfgTable[0].typCategory[CatJudge].typRow[0].lngPairCount = 2;
    EXPECT_EQ(fnkFindRowParam(0, CatJudge, 0, 2, 0), -1);
    // fnkRowParamValue gives the value paired with a parameter number; judge row 0 pairs parameter
    // 1 with 1200.
    EXPECT_EQ(fnkRowParamValue(0, CatJudge, 0, 1, 0), 1200);
    EXPECT_EQ(fnkRowParamValue(0, CatJudge, 2, 1, 0), -1);   // beyond the rows of the mode
    EXPECT_EQ(fnkRowParamValue(1, CatJudge, 0, 1, 0), -1);   // no such group
}

TEST_F(ModelTest, BadIndexesAreReportedNotFatal)
{
    // Category 9 and item index 40 are out of range. Each call returns -1 and adds one report
    // instead of stopping the test.
    EXPECT_EQ(fnkFindItemDef(0, 9, 30, 0, 0), -1);
    EXPECT_EQ(fnkFindKeyDef(0, CatCalc, 40, 0, 0, 0), -1);
    EXPECT_EQ(reports(), 2);
}

// ---- Bank and tables ---------------------------------------------------------------------

TEST_F(ModelTest, BankToTablesFillsRowsOfTheModeAndKeepsTheRest)
{
    // Loading bank 1, in trigger mode 2, into group 0 sets each category's lngRowCount to the rows
    // that mode gives it (none for graph, two for judge). Only those rows are rewritten, so graph
    // row 5 keeps 77.
    typCategoryTable& graph = gTypCfgTable[0].typCategory[CatGraph];
    graph.typRow[5].lngItem = 77;   // beyond every row count: kept
    gTypBank[1].lngTriggerMode = 2;
    gTypAppConfig.lngCurrentBank = 1;
    EXPECT_EQ(fnkBankToTables(gTypAppConfig, gTypBank, gTypCfgTable, 1, 0), -1);
    EXPECT_EQ(graph.lngRowCount, 0);
    EXPECT_EQ(gTypCfgTable[0].typCategory[CatJudge].lngRowCount, 2);
    // Judge row 0 is filled from slot 10, and the row takes that slot number as its unit.
    EXPECT_EQ(gTypCfgTable[0].typCategory[CatJudge].typRow[0].lngUnit, 10);
    EXPECT_EQ(graph.typRow[5].lngItem, 77);
    // A bank argument of 9 names no bank; the call returns 0 and reports once.
    EXPECT_EQ(fnkBankToTables(gTypAppConfig, gTypBank, gTypCfgTable, 9, 0), 0);   // reported
    EXPECT_EQ(reports(), 1);
}

TEST_F(ModelTest, TablesToBankWritesRowsAndTakesTriggerFieldsFromTheTriggerUnit)
{
    typConfigGroup& g = gTypCfgTable[0];
    // The trigger row's pairs carry the bank's trigger fields by parameter number: 0 mode, 1
    // detect, 2 level, 3 channel, 4 param5, as the expectations read them back.
    setSlot(g.typCategory[CatTrigger].typRow[0], 0, 1, {{0, 1}, {1, 1}, {2, -40}, {3, 4}, {4, 9}});
    // Calc row 1 is given unit 9, which decides that it is written to bank slot 9.
    setSlot(g.typCategory[CatCalc].typRow[1], 9, 30, {{0, 6}, {1, 6}});
    typBank& bank = gTypBank[0];
    bank.typUnit[5].lngItem = 3;      // the fixed slot is restored
    bank.typUnit[20].lngItem = 66;    // outside every category: left alone

    // As with the other fnk functions here, -1 means success.
    EXPECT_EQ(fnkTablesToBank(gTypAppConfig, gTypBank, gTypCfgTable, 0, 0, 0), -1);
    EXPECT_EQ(bank.lngTriggerMode, 1);
    EXPECT_EQ(bank.lngTriggerDetect, 1);
    EXPECT_EQ(bank.lngTriggerLevel, -40);
    EXPECT_EQ(bank.lngTriggerCh, 4);
    EXPECT_EQ(bank.lngTriggerParam5, 9);
    EXPECT_EQ(bank.typUnit[9].lngItem, 30);
    EXPECT_EQ(bank.typUnit[9].lngPairCount, 2);
    EXPECT_EQ(bank.typUnit[5].lngItem, ItemNoParams);
    EXPECT_EQ(bank.typUnit[5].lngUnit, 5);
    EXPECT_EQ(bank.typUnit[20].lngItem, 66);
}

TEST_F(ModelTest, TriggerFieldsMissingFromTheTriggerUnitStay)
{
    // Only parameter 0 is present, so the trigger row has no channel (parameter 3) and the bank's
    // earlier channel of 6 is kept.
    setSlot(gTypCfgTable[0].typCategory[CatTrigger].typRow[0], 0, 1, {{0, 0}});
    gTypBank[0].lngTriggerCh = 6;
    fnkTablesToBank(gTypAppConfig, gTypBank, gTypCfgTable, 0, 0, 0);
    EXPECT_EQ(gTypBank[0].lngTriggerCh, 6);
}

TEST_F(ModelTest, SetBankCountAddsDefaultBanksAndClampsTheCurrentBank)
{
    gTypDefaultBank[0] = gTypBank[0];
    gTypAppConfig.lngCurrentBank = 1;
    // Raising the bank bits from 1 to 2 gives banks 0 to 3. The added banks are copies of
    // gTypDefaultBank[0] with their own number and a name made of "Bank" and that number.
    EXPECT_EQ(fnkSetBankCount(gTypAppConfig, gTypBank, gTypCfgTable, 1, 2), -1);
    EXPECT_EQ(gTypAppConfig.lngBankBits, 2);
    EXPECT_EQ(gTypBank[3].lngNumber, 3);
    EXPECT_EQ(gTypBank[3].strName, "Bank3");
    EXPECT_EQ(gTypBank[1].strName, "Bank1");   // existing banks stay
    EXPECT_EQ(gTypBank[2].typUnit[10].lngPair[1][1], 1200);

    gTypAppConfig.lngCurrentBank = 3;
    // Dropping to 0 bank bits leaves a single bank, so current bank 3 is pulled back to 0.
    EXPECT_EQ(fnkSetBankCount(gTypAppConfig, gTypBank, gTypCfgTable, 2, 0), -1);
    EXPECT_EQ(gTypAppConfig.lngCurrentBank, 0);
}

TEST_F(ModelTest, ApplyDefaultBankReplacesTheCurrentBank)
{
    gTypDefaultBank[1] = gTypBank[1];
    gTypDefaultBank[1].typUnit[8].lngItem = 31;
    // Default bank 1 replaces the current bank (index 0) and the tables are reloaded from it, so
    // calc row 0 shows item 31 from slot 8. Default index 3 is refused with 0.
    EXPECT_EQ(fnkApplyDefaultBank(gTypAppConfig, gTypBank, gTypCfgTable, 1), -1);
    EXPECT_EQ(gTypBank[0].lngTriggerMode, 1);
    EXPECT_EQ(gTypBank[0].typUnit[8].lngItem, 31);
    EXPECT_EQ(gTypCfgTable[0].typCategory[CatCalc].typRow[0].lngItem, 31);
    EXPECT_EQ(fnkApplyDefaultBank(gTypAppConfig, gTypBank, gTypCfgTable, 3), 0);
}

TEST_F(ModelTest, RebuildTablesRefillsFromTheCurrentBank)
{
    gTypCfgTable[0].typCategory[CatJudge].typRow[0].lngItem = 3;
    gTypCfgTable[0].typCategory[CatJudge].typRow[40].lngItem = 3;
    // subRebuildTables refills the rows of the mode from the current bank and clears rows beyond
    // the row count to -1, both the item and the pairs.
    subRebuildTables();
    EXPECT_EQ(gTypCfgTable[0].typCategory[CatJudge].typRow[0].lngItem, 40);
    EXPECT_EQ(gTypCfgTable[0].typCategory[CatJudge].typRow[40].lngItem, -1);
    EXPECT_EQ(gTypCfgTable[0].typCategory[CatJudge].typRow[40].lngPair[0][0], -1);
}

// ---- Parameter texts -----------------------------------------------------------------------

TEST_F(ModelTest, ParamTextByDisplayKind)
{
    struct Case {
        int category, item, key, value;
        QString text;
        int status;
    };
    // Text follows the key's display kind. It can be a scaled number (1205 shows as 120.5), a
    // number with a unit, a name from a list (unknown indexes 3 and -1 give ERR), or a reference.
    // A reference packs the slot into the low byte and the parameter from bit 8 up, with 254
    // meaning error and 255 meaning blank.
    const Case cases[] = {
        {CatJudge, 0, 1, 1205, "120.5", ParamTextNormal},
        {CatTrigger, 0, 4, 15, "15ms", ParamTextNormal},
        {CatTrigger, 0, 0, 2, "Cyc", ParamTextNormal},
        {CatTrigger, 0, 0, 3, "ERR", ParamTextError},
        {CatTrigger, 0, 0, -1, "ERR", ParamTextError},
        {CatGraph, 0, 0, 8 + (1 << 8), "C:(0)B", ParamTextNormal},   // slot 8 (calc row 0), parameter 1
        {CatGraph, 0, 0, 8 + (5 << 8), "ERR", ParamTextError},       // the item has no parameter 5
        {CatGraph, 0, 0, 254, "ERR", ParamTextError},
        {CatGraph, 0, 0, 255, "BLANK", ParamTextBlank},
        {CatJudge, 0, 0, 8, "Add(0)", ParamTextNormal},
        {CatJudge, 0, 0, 9, "ERR", ParamTextError},                  // calc row 1 is empty
        {CatJudge, 0, 0, 255, "BLANK", ParamTextBlank},
        {CatJudge, 0, 3, 10 + (2 << 8), "[OUT0][LOW]", ParamTextNormal},
        {CatJudge, 0, 3, 11 + (2 << 8), "ERR", ParamTextError},      // judge row 1 names no calc slot
    };
    for (const Case& c : cases) {
        // Status starts at -5 so that a call that never sets it fails every case.
        int status = -5;
        const QString text = fnkParamText(0, 0, c.category, c.item, c.key, c.value, status);
        EXPECT_EQ(text, c.text) << c.category << "/" << c.key << "/" << c.value;
        EXPECT_EQ(status, c.status) << c.category << "/" << c.key << "/" << c.value;
    }
    // Bad values come back as status and text only; none of these cases raises a report.
    EXPECT_TRUE(reports() == 0);
}

TEST_F(ModelTest, ParamTextNotConfiguredZeroDivisorAndUnknownKind)
{
    // With lngDef3 set, 99999 reads as not configured ("n/a"). A divisor of 0 gives ERR with error
    // status, and display kind 6 in lngDef5 gives ERR plus the single report checked at the end.
    typParamDef& high = gTypCfgTable[0].typCategory[CatJudge].typItem[0].typKey[1];
    int status = 0;
    high.lngDef3 = 1;
    EXPECT_EQ(fnkParamText(0, 0, CatJudge, 0, 1, 99999, status), "n/a");
    high.lngDivisor = 0;
    EXPECT_EQ(fnkParamText(0, 0, CatJudge, 0, 1, 5, status), "ERR");
    EXPECT_EQ(status, ParamTextError);
    high.lngDef5 = 6;
    EXPECT_EQ(fnkParamText(0, 0, CatJudge, 0, 1, 5, status), "ERR");
    ASSERT_EQ(reports(), 1);
    EXPECT_EQ(reportTexts()[0], "Parameter Type Error");
}

TEST_F(ModelTest, ParamTextCompareFlagsDifferences)
{
    // The call returns true when the text differs between the working set and the copy. It then
    // sets the top bit of flags and keeps the bits already there, so 1 becomes 0x80000001; with no
    // difference flags are untouched.
    uint32_t flags = 1;
    EXPECT_FALSE(fnkParamTextCompare(0, 1, 0, CatJudge, 0, 1, flags));
    EXPECT_EQ(flags, 1u);
    row1(CatJudge, 0).lngPair[1][1] = 1300;
    EXPECT_TRUE(fnkParamTextCompare(0, 1, 0, CatJudge, 0, 1, flags));
    EXPECT_EQ(flags, 0x80000001u);
}

TEST_F(ModelTest, TriggerLevelInfoOfTheBackupSet)
{
    // The level comes from the backup set's current bank, together with its key name and its
    // divisor of 10.
    TriggerLevelInfo info;
    ASSERT_TRUE(fnkTriggerLevelInfo(info));
    EXPECT_EQ(info.value, 150);
    EXPECT_EQ(info.name, "Level");
    EXPECT_EQ(info.divisor, 10);
}

TEST_F(ModelTest, SmallHelpers)
{
    gTypAppConfig.typTerm[3].lngTermID = 17;
    // fnkFindTermId gives the index of the entry in typTerm with that id; with 1 as second
    // argument it finds none and gives -1.
    EXPECT_EQ(fnkFindTermId(17, 0), 3);
    EXPECT_EQ(fnkFindTermId(17, 1), -1);
    EXPECT_EQ(fnkCategoryInitial(CatJudge), "J");
    // fnkCategoryInitial gives an empty string for an index beyond the categories.
    EXPECT_EQ(fnkCategoryInitial(6), "");
}
