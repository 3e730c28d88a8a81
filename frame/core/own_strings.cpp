// The own string table, entry by entry. 9907 keeps the two characters backslash and
// "n": the literal message box turns them into a line break when it shows the text.
#include "frame/core/own_strings.h"

#include <QHash>

// Added to every id fnkLoadAppString asks for. It starts at 0, so until the language choice
// changes it, the lookups land in the range below 10000.
int gIntResOffset = 0;

namespace {

const QHash<int, QString>& ownStrings()
{
    // A function-local static, built once on the first lookup and shared by every later one. Each
    // English entry sits 10000 above the entry it matches, as 9903 and 19903 do.
    static const QHash<int, QString> table = {
        {0, QStringLiteral("◆◆日本語(0-9999)")},
        {1, QStringLiteral("Brisvane")},
        {2, QStringLiteral("CH")},
        {3, QStringLiteral("▲")},
        {4, QStringLiteral("▼")},
        {9000, QStringLiteral("◆ユーザエラー")},
        {9900, QStringLiteral("◆◆日本語(9900-9999) メッセージ")},
        {9901, QStringLiteral("画面毎の表示位置情報が更新されますがよろしいですか？")},
        {9902, QStringLiteral("ファイル名は28バイト以下にしてください。")},
        {9903, QStringLiteral("Brisvane を終了してもよろしいですか？")},
        {9904, QStringLiteral("出力するCHが選択されていません。")},
        {9905, QStringLiteral("初期化しました。")},
        {9906, QStringLiteral("ソフトアップデート終了後、Brisvane を再起動してください。")},
        {9907, QStringLiteral("データが変更されています。\\n変更内容に更新して、設定画面を開いてもよろしいですか？")},
        {9908, QStringLiteral("処理項目置換文字列は30バイト以下にしてください。")},
        {10000, QStringLiteral("◆◆英語(10000-19999)")},
        {10001, QStringLiteral("Brisvane")},
        {10002, QStringLiteral("CH")},
        {10003, QStringLiteral("Close")},
        {10004, QStringLiteral("Open")},
        {19000, QStringLiteral("◆ユーザエラー")},
        {19900, QStringLiteral("◆◆英語(19900-19999) メッセージ")},
        {19901, QStringLiteral("Is it good though the display location information of each screen is updated?\n")},
        {19902, QStringLiteral("Please adjust the file name to 28 bytes or less. ")},
        {19903, QStringLiteral("May I end \"Brisvane\"?\n")},
        {19904, QStringLiteral("No CH to output is selected.")},
        {19905, QStringLiteral("It initialized it. \n")},
        {19906, QStringLiteral("Please restart Brisvane , after update is finished.")},
        {19907, QStringLiteral("Data is being changed. Is it OK to open the screen is setting the changes?")},
        {19908, QStringLiteral("Please adjust the processing item substitution character string to 30 bytes or \nless. \n")},
    };
    return table;
}

} // namespace

std::optional<QString> core::ownStringEntry(int id)
{
    const auto& table = ownStrings();
    // find is used rather than value(), which would give an empty text for a missing id and hide
    // the miss from the caller.
    const auto it = table.find(id);
    if (it == table.end())
        return std::nullopt;
    return it.value();
}

QString fnkLoadAppString(int id)
{
    // Worked example: with gIntResOffset 10000, id 9903 reads entry 19903; id 5 finds no entry
    // 10005 and gives "@ERROR@".
    return core::ownStringEntry(id + gIntResOffset).value_or(QStringLiteral("@ERROR@"));
}

void core::resetOwnStrings()
{
    // The offset is the only state here; the table itself never changes.
    gIntResOffset = 0;
}
