#pragma once
// Records of the application configuration: one configuration set (system settings,
// definitions of items and parameters, category layout), its banks with their unit
// slots, and the per-category working tables of the current bank.
#include "frame/config/lazy_array.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

// Sizes of the model.
constexpr int kBankCount = 8;          // banks of a set (index 0 to 7)
constexpr int kSlotCount = 83;         // unit slots of a bank (0 to 82)
constexpr int kPairCount = 40;         // (parameter number, value) pairs of a slot
constexpr int kCategoryCount = 6;
constexpr int kItemDefCount = 25;      // item definitions per category
constexpr int kKeyDefCount = 40;       // parameter definitions per item
constexpr int kCheckRuleCount = 11;    // check rules per item (at most 10 are filled)
constexpr int kCheckRuleUsed = 10;
constexpr int kTokenCount = 30;        // tokens of a check rule
constexpr int kChoiceCount = 20;       // choice texts of a parameter
constexpr int kTermCount = 10;
constexpr int kJudgeCondCount = 10;
constexpr int kChangeListSize = 10001; // entries of the difference list (0 to 10000)
constexpr int kFixedSlot = 5;          // the slot that always holds the item without parameters

// The categories of unit slots, in table order.
enum enmCategory : int32_t {
    CatTrigger = 0,
    CatGraph = 1,
    CatFeature = 2,
    CatCalc = 3,
    CatJudge = 4,
    CatTermConfig = 5,
};

// Item ids with a meaning of their own.
enum enmUnitItem : int32_t {
    ItemNoParams = 100,    // the fixed slot without parameters
    ItemUnreadable = 254,  // could not be read from the amplifier
    ItemNone = 255,        // empty slot
};

// The three configuration sets.
enum enmConfigSet : int32_t { SetCurrent = 0, SetCopy = 1, SetBackup = 2 };

// Kinds of one difference between two sets, in the order the compare produces them.
enum enmChangeKind : int32_t {
    ChgAmpCount = 0,
    ChgCalcNeighbor = 1,
    ChgKeyLock = 2,
    ChgShowDigit = 3,
    ChgShowReverse = 4,
    ChgBankChange = 5,
    ChgBankCount = 6,
    ChgReserved = 7,       // never produced
    ChgMeasureCycle = 8,
    ChgGroupName = 9,
    ChgCurrentBank = 10,
    ChgBankNumber = 11,
    ChgBankName = 12,
    ChgTriggerMode = 13,
    ChgTriggerDetect = 14,
    ChgTriggerCh = 15,
    ChgTriggerLevel = 16,
    ChgRowUnit = 17,
    ChgRowItem = 18,
    ChgRowPairCount = 19,
    ChgParamNumber = 20,
    ChgParamValue = 21,
    ChgReplaceString = 22,
};

struct typTermItem {
    QString strTermItem;
    int32_t lngTermID = 0;
    int32_t lngTermReserve = 0;
};

// One parameter definition: a line of 19 comma fields in the Parameter file.
struct typParamDef {
    int32_t lngNumber = 0;      // parameter number
    QString strName;
    int32_t lngDef2 = 0;        // 0 = exchanged with the amplifiers; other = held here only
    int32_t lngDef3 = 0;        // 1 = lngNotConfigValue shows as strNotConfigSubst
    int32_t lngDef4 = 0;        // smallest channel count the key applies to; -1 any
    int32_t lngDef5 = 0;        // display kind
    int32_t lngDef6 = 0;
    int32_t lngDef7 = 0;
    int32_t lngDef8 = 0;        // lower limit
    int32_t lngDef9 = 0;        // upper limit
    int32_t lngDef10 = 0;
    int32_t lngDef11 = 0;
    int32_t lngChoiceCount = 0;
    cfg::LazyArray<QString, kChoiceCount> strChoice;
    QString strUnit;
    int32_t lngDef14 = 0;
    int32_t lngDef15 = 0;       // -1 when its field is empty
    int32_t lngDef16 = 0;
    int32_t lngDef17 = 0;
    int32_t lngDivisor = 0;     // shown value = stored value / divisor
};

struct typCheckRule {
    QString strMessage;
    int32_t lngTokenCount = 0;
    cfg::LazyArray<QString, kTokenCount> strToken;
};

struct typItemDef {
    int32_t lngId = 0;
    QString strName;
    QString strName2;
    int32_t lngOffTrig0 = 0;    // non-zero: not offered in trigger mode 0
    int32_t lngOffTrig1 = 0;
    int32_t lngOffTrig2 = 0;
    QString strSection;         // its section in the Parameter file
    int32_t lngKeyCount = 0;
    cfg::LazyArray<typParamDef, kKeyDefCount> typKey;
    int32_t lngCheckCount = 0;
    cfg::LazyArray<typCheckRule, kCheckRuleCount> typCheck;
    QString strDesc;

    int32_t offTrig(int mode) const
    {
        return mode == 0 ? lngOffTrig0 : mode == 1 ? lngOffTrig1 : lngOffTrig2;
    }
};

// A unit slot of a bank, or a row of a category table.
struct typBankUnit {
    int32_t lngUnit = 0;        // slot number; 255 = none
    QString strReplaceString;
    int32_t lngItem = 0;        // item id (see enmUnitItem)
    int32_t lngPairCount = 0;   // -1 after a read without parameter numbers
    std::array<std::array<int32_t, 2>, kPairCount> lngPair{};  // (number, value)

    // Number of pairs that are in use, limited to the array.
    int usedPairs() const { return lngPairCount < 0 ? 0 : (lngPairCount > kPairCount ? kPairCount : lngPairCount); }
};

struct typBank {
    int32_t lngNumber = 0;      // -1 = not in use
    QString strName;
    int32_t lngTriggerMode = 0;
    int32_t lngTriggerDetect = 0;
    int32_t lngTriggerCh = 0;
    int32_t lngTriggerLevel = 0;
    int32_t lngTriggerParam5 = 0;   // parameter 4 of the trigger unit; not stored in files
    std::array<typBankUnit, kSlotCount> typUnit;
};

struct typCategoryTable {
    int32_t lngRowCount = 0;
    std::array<typBankUnit, kSlotCount> typRow;
    int32_t lngItemCount = 0;   // -1 when the Parameter file lists no such category
    cfg::LazyArray<typItemDef, kItemDefCount> typItem;
};

struct typConfigGroup {
    std::array<typCategoryTable, kCategoryCount> typCategory;
};

// One configuration set's own record.
struct typAppConfig {
    int32_t lngUserMode = 0;
    std::array<QString, 2> strGroup;
    std::array<QString, kCategoryCount> strCategory;
    int32_t lngAmpCountMax = 0;
    QString strShowOnError;
    QString strShowOnBlank;
    QString strReserved;
    std::array<int32_t, 3> lngDefaultBank{};
    int32_t lngNotConfigValue = 0;
    QString strNotConfigSubst;
    QStringList strUnit;
    int32_t lngTermCount = 0;
    std::array<typTermItem, kTermCount> typTerm;
    std::array<int32_t, 24> lngUnitLayout{};   // 4c: first slot of category c; 4c+1+m: rows in mode m
    int32_t lngJudgeCondCount = 0;
    std::array<QString, kJudgeCondCount> strJudgeCond;
    int32_t lngAmpCount = 0;
    int32_t lngCalcNeighbor = 0;
    int32_t lngKeyLock = 0;
    int32_t lngShowDigit = 0;
    int32_t lngShowReverse = 0;
    int32_t lngBankChange = 0;
    int32_t lngBankBits = 0;      // 2 to the power lngBankBits banks
    int32_t lngMeasureCycle = 0;
    QString strGroupName;
    int32_t lngCurrentBank = 0;   // bank number, not index
    uint8_t bytPositionMode = 0;
    QString strPosFileName;
    std::array<typParamDef, 6> typSysDef;
    typParamDef typMeasureCycleDef;
    int32_t lngGroupIndex = 0;
    int32_t lngGroupCount = 0;
    QString strReserved2;
    int32_t lngProcTime = 0;

    int32_t firstSlot(int category) const { return lngUnitLayout[4 * category]; }
    int32_t rowsInMode(int category, int mode) const { return lngUnitLayout[4 * category + 1 + mode]; }
};

// One difference found by the compare. Only the fields the kind uses are written.
struct typChange {
    int32_t lngKind = 0;
    int32_t lngReserved = 0;
    int32_t lngBank = 0;
    int32_t lngGroup = 0;
    int32_t lngCategory = 0;
    int32_t lngRow = 0;
    int32_t lngPair = 0;
};

using BankArray = std::array<typBank, kBankCount>;
using CfgTables = std::vector<typConfigGroup>;
