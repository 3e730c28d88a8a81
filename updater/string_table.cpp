/*
 * Builds, on first use, one hash that maps each entry's id to its Japanese text and id + 10000 to
 * its English text, and answers every lookup from it. fnkLoadAppString adds gLngTextOffset to the
 * caller's id, so the same id gives the Japanese text when the offset is 0 and the English text
 * when it is 10000. A full id the hash lacks raises plat::VbError with the runtime's
 * resource-not-found number rather than returning an empty text. hasTableText lets a caller test
 * an id without that error.
 */
#include "updater/string_table.h"

#include "platform/vb_error.h"
#include "updater/updater_globals.h"

#include <QHash>

namespace {

// The runtime's error for a missing string resource.
constexpr int kErrResourceNotFound = 326;

// One row of the table. Both texts are UTF-8 literals and become QStrings only when the hash is
// built.
struct Entry {
    long id;
    const char* japanese;
    const char* english;
};

// Texts as the program shows them; "\r\n" is a line break.
const Entry kEntries[] = {
    {101, "ＭＳ Ｐゴシック", "Arial"},
    {103, "Binファイル (*.bin)|*.bin||", "Bin File (*.bin)|*.bin||"},
    {1001, "Sondrel", "Sondrel"},
    {1002, "現ソフト", "The present firmware"},
    {1003, "書換ソフト", "The rewriteing firmware"},
    {1004, "読込", "Loading file"},
    {1006, "現在のソフトを保存", "Save the present firmware"},
    {1007, "書込開始", "Start upgrade"},
    {1008, "終了", "End"},
    {1102, "終了", "Cancel"},
    {1103, "設定", "Set"},
    {1104, "通信速度", "COM SPEED"},
    {1105, "COMポート", "COM PORT"},
    {1201, "ソンドレル", "Sondrel"},
    {1204, "キャンセル", "Cancel"},
    {1301, "Sondrel", "Sondrel"},
    {1302, "言語選択", "Select Language"},
    {1303, "日本語", "Japanese"},
    {1304, "英語", "English"},
    {1305, "OK", "OK"},
    {1306, "Cancel", "Cancel"},
    {1401, "使い方:", "Usage:"},
    {1402, "この説明を表示して終了します。", "Prints this text and ends."},
    {1403, "バージョンを表示して終了します。", "Prints the version and ends."},
    {1404, "環境変数:", "Environment variables:"},
    {1405, "COMポート n（1～16）のデバイス。例: QEL_COM1=/dev/ttyUSB0", "The device of COM port n (1 to 16), for example QEL_COM1=/dev/ttyUSB0."},
    {1406, "プログラムフォルダ（既定はプログラムのあるフォルダ）。", "The program folder (by default the folder of the program)."},
    {1407, "不明なオプションです:", "Unknown option:"},
    {2002, "受信タイムアウトエラーです。", "It is a receiving timeout error."},
    {2003, "\r\n[キャンセル]でアプリケーションを終了します。\r\n",
     "\r\nApplication is shut down by [cancel].\r\n"},
    {2004, "アプリケーションで異常が発生しました。\r\nRES : ", "Application error.\r\nRES : "},
    {2005, "センサヘッドの接続を確認して下さい。", "Please check connection of a sensor head."},
    {2006, "動作モードを確認して下さい。", "Please check mode of operation."},
    {2007, "通信ポートの設定に誤りがあります。確認して下さい。",
     "An error is in a setup of a COM port.Please check."},
    {2008,
     "通信ポートが開けません。通信ポートを使用するアプリケーションを終了して再度起動して下さい。",
     "A communication port does not open. Please end the application which uses a "
     "communication port and start again."},
    {2009, "設定エラーです。", "Setting error."},
    {2010, "不正な命令が行われました。", "The illegal command was executed."},
    {2011, "通信で異常が発生しました。", "Communication error."},
    {2013, "書き込むファイルが対象ユニットに対応していないため書込を実行できません。",
     "Since the loaded file is not adapted to the connected unit, firmware upgrade cannot be "
     "performed."},
    {2014,
     "センサと正常に通信できることを確認できませんでした。続行してよろしいですか？\r\n"
     "（「キャンセル」し、再度実行することをお勧めします）",
     "I could not check that it communicate with a sensor normally. May I continue work ? \r\n"
     "( I recommend you to choose \"cancellation\" and perform again)"},
    {2015,
     "接続されているセンサが２台以上ですので、ファームウェア書換を実行できません。\r\n"
     "センサ台数を１台にし、電源再投入後、ソンドレルを再起動させてください。",
     "Since the sensor connected is two or more sets, firmware upgrade cannot be performed. "
     "Connect only one sensor and reboot the application software after resetting sensor "
     "power supply."},
    {2017, "予期せぬエラーが発生しました。", "The unexpected error occurred."},
    {2018, "現在の通信ポート(COM", "The present communication port(COM"},
    {2019, ")は有効ではありません", ")is not effective."},
    {2020, "INIファイルが存在しません", "INI file does not exist."},
    {2022, "TYPE.INIが壊れているため使いませんでした。プログラムをもう一度インストールしてください:",
     "TYPE.INI is damaged and was not used. Install the program again to mend it:"},
    {2023, "行の途中でファイルが終わっています: ", "It ends inside a line: "},
    {2024, "次のセクションがありません: ", "It lacks the section: "},
    {2025, "次の項目がありません: ", "It lacks the entry: "},
    {2021, "ユニット接続状態が異常です。\r\n一度電源を切って接続を確認して下さい。",
     "Unit connection state is unusual."},
    {3023, "既にこのアプリケーションは起動されています。", "This application is already started."},
    {3031, "現在の通信ポート(COM", "The present communication port(COM"},
    {3032, ")は有効ではありません", ")is not effective."},
    {3033, "ユニットとの接続が切れ、通信ポートを開き直せませんでした:",
     "The connection to the unit was lost, and the communication port could not be opened again:"},
    {3034, "接続を確認して、もう一度実行して下さい。", "Check the connection and try again."},
    {3036, "通信ポートが開いていないため、この操作はできません。", "Operation valid only when the port is open"},
    {3035, "一覧からユニットをつないだ通信ポートを選んで［設定］を押して下さい。［終了］でアプリケーションを終了します。",
     "Choose the port the unit is connected to in the list and press Set, or press Cancel to end."},
};

// The lambda runs once, on the first call, and C++ makes that static's initialisation happen once
// even across threads. Each row adds two keys: {1008, "終了", "End"} gives 1008 for the Japanese
// text and 11008 for "End". Row ids must stay below 10000, or a Japanese key would land on another
// row's English key. insert replaces an existing key, so of two rows with the same id the later
// one wins; the rows' order is otherwise free.
const QHash<long, QString>& table()
{
    static const QHash<long, QString> texts = [] {
        QHash<long, QString> t;
        for (const Entry& e : kEntries) {
            t.insert(e.id, QString::fromUtf8(e.japanese));
            t.insert(e.id + 10000, QString::fromUtf8(e.english));
        }
        return t;
    }();
    return texts;
}

} // namespace

namespace upd {

// Answers from the same hash as tableText but never throws, for callers that must not raise on a
// missing id.
bool hasTableText(long fullId)
{
    return table().contains(fullId);
}

// Looks the id up once and compares with constEnd, rather than calling contains and then value.
// The error text carries the full id, so a missing English id 2099 is reported as 12099.
QString tableText(long fullId)
{
    const auto it = table().constFind(fullId);
    if (it == table().constEnd())
        throw plat::VbError(kErrResourceNotFound,
                            QStringLiteral("Resource with identifier '%1' not found").arg(fullId));
    return *it;
}

} // namespace upd

// With the English offset, fnkLoadAppString(2002) looks up 12002 and returns "It is a receiving
// timeout error.".
QString fnkLoadAppString(long id)
{
    return upd::tableText(id + gLngTextOffset);
}
