#!/usr/bin/env python3
"""Writes the UTF-8 sources of the application configuration files into dist/tools/src/:
AppConfig, Parameter, DefaultBankConfig and the default view file ObjectInfoDef in both
languages, and SpecialCharacter. The numbers of both
languages are the same; only the texts differ. make_delivered_files.sh then turns every
source into the CP932 / CR LF file of the program folder.

Slot layout of a bank (83 slots, 0 to 82):
  0        trigger unit (its parameters 0..4: mode, detection, level, channel, delay)
  1 - 4    graph units (two of them in trigger mode 2)
  5        fixed unit without parameters (item 100)
  6 - 21   feature units
  22 - 37  calculation units
  38 - 45  terminal units
  46 - 53  judgement units: output j (channel j + 1) is slot 46 + j; its parameter 0
           names the calculation slot, 1 the HIGH and 2 the LOW threshold
The judgement category comes last, so the transfer with the amplifiers (every slot
below the end of the judgement category) covers every category.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SRC = os.path.join(HERE, "src")

LAYOUT = [  # category key suffix, first slot, rows in trigger modes 0, 1, 2
    ("Trigger", 0, (1, 1, 1)),
    ("Graph", 1, (4, 4, 2)),
    ("Feature", 6, (16, 16, 16)),
    ("Calc", 22, (16, 16, 16)),
    ("Judge", 46, (8, 8, 8)),
    ("Term", 38, (8, 8, 8)),
]
OUTPUTS = 8

TEXT = {
    "JPN": {
        "group": "バンク,設定",
        "category": "トリガ,グラフ,特徴量,演算,判定,端子",
        "error": "****",
        "blank": "----",
        "notcfg": "未設定",
        "unit": "mm,%,個,なし",
        "terms": "バンク0,バンク1,バンク2,リセット,タイミング",
        "judge": "HIGH,GO,LOW,ALARM",
        "group_name": "標準",
        "bank": "バンク",
    },
    "ENG": {
        "group": "Bank,Settings",
        "category": "Trigger,Graph,Feature,Calc,Judge,Term",
        "error": "****",
        "blank": "----",
        "notcfg": "Not set",
        "unit": "mm,%,pcs,None",
        "terms": "Bank0,Bank1,Bank2,Reset,Timing",
        "judge": "HIGH,GO,LOW,ALARM",
        "group_name": "Default",
        "bank": "Bank",
    },
}

# Parameter definitions: (number, name JPN, name ENG, def2, def3, def4, def5, def8, def9,
# choices JPN, choices ENG, unit, divisor). Fields 6, 7, 10, 11, 14 to 17 are 0 and field
# 15 empty unless given.
def key(num, jpn, eng, def5=0, lo=0, hi=0, cj="", ce="", unit="", div=1, def2=0, def3=0, def4=-1):
    return dict(num=num, jpn=jpn, eng=eng, def2=def2, def3=def3, def4=def4, def5=def5,
                lo=lo, hi=hi, cj=cj, ce=ce, unit=unit, div=div)

SYSTEM = [
    ("BankCount", key(0, "バンク数", "Bank count", 1, 0, 3, "1@2@4@8", "1@2@4@8")),
    ("CalcNeighbor", key(1, "隣接演算", "Neighbour calculation", 1, 0, 1, "OFF@ON", "OFF@ON", def4=2)),
    ("KeyLock", key(2, "キーロック", "Key lock", 1, 0, 1, "OFF@ON", "OFF@ON")),
    ("ShowDigit", key(3, "表示桁数", "Display digits", 0, 2, 6)),
    ("ShowReverse", key(4, "反転表示", "Reverse display", 1, 0, 1, "OFF@ON", "OFF@ON")),
    ("BankChange", key(5, "バンク切り替え方式", "Bank switching method", 1, 0, 1,
                       "ソフトウェア@外部入力", "Software@External input")),
    ("MeasureCycle", key(7, "測定周期", "Measuring cycle", 0, 1, 1000, unit="ms")),
]

TRIGGER_KEYS = [
    key(0, "トリガモード", "Trigger mode", 1, 0, 2, "内部@外部@周期", "Internal@External@Cycle"),
    key(1, "検出方向", "Detection", 1, 0, 1, "立ち上がり@立ち下がり", "Rising@Falling"),
    key(2, "トリガレベル", "Trigger level", 0, -99999, 99999, div=10),
    key(3, "トリガチャンネル", "Trigger channel", 0, 1, 8),
    key(4, "遅延時間", "Delay", 0, 0, 9999, unit="ms"),
]

# Items per category: (section, id, name JPN, name ENG, off in modes, keys, checks)
ITEMS = {
    "Trigger": [
        ("TRG_STANDARD", 1, "標準トリガ", "Standard trigger", (0, 0, 0), TRIGGER_KEYS, []),
    ],
    "Graph": [
        ("GRP_WAVE", 10, "波形", "Waveform", (0, 0, 0), [
            key(0, "入力", "Input", 3),
            key(1, "間引き", "Thinning", 0, 1, 100),
        ], []),
    ],
    "Feature": [
        ("FTR_PEAK", 20, "ピーク", "Peak", (0, 0, 0), [
            key(0, "入力チャンネル", "Input channel", 0, 1, 8),
            key(1, "サンプル数", "Samples", 0, 1, 9999),
        ], []),
        ("FTR_BOTTOM", 21, "ボトム", "Bottom", (0, 0, 0), [
            key(0, "入力チャンネル", "Input channel", 0, 1, 8),
            key(1, "サンプル数", "Samples", 0, 1, 9999),
        ], []),
        ("FTR_AVERAGE", 22, "平均", "Average", (0, 0, 1), [
            key(0, "入力チャンネル", "Input channel", 0, 1, 8),
            key(1, "サンプル数", "Samples", 0, 1, 9999),
        ], []),
    ],
    "Calc": [
        ("CLC_THROUGH", 30, "スルー", "Through", (0, 0, 0), [
            key(0, "入力", "Input", 3),
        ], []),
        ("CLC_ADD", 31, "加算", "Addition", (0, 0, 0), [
            key(0, "入力A", "Input A", 3),
            key(1, "入力B", "Input B", 3),
        ], [("入力Aと入力Bに同じユニットは選べません。", "Input A and input B must differ.",
             ["KEY00", "<>", "KEY01"])]),
        ("CLC_SUBTRACT", 32, "減算", "Subtraction", (0, 0, 0), [
            key(0, "入力A", "Input A", 3),
            key(1, "入力B", "Input B", 3),
        ], [("入力Aと入力Bに同じユニットは選べません。", "Input A and input B must differ.",
             ["KEY00", "<>", "KEY01"])]),
    ],
    "Judge": [
        ("JDG_STANDARD", 40, "判定", "Judgement", (0, 0, 0), [
            key(0, "演算ユニット", "Calculation unit", 4),
            key(1, "HIGH", "HIGH", 0, -199999, 199999, div=10, unit="", def3=1),
            key(2, "LOW", "LOW", 0, -199999, 199999, div=10, unit="", def3=1),
            key(3, "ヒステリシス", "Hysteresis", 0, 0, 99999, div=10),
        ], [("HIGHはLOWより大きくしてください。", "HIGH must be greater than LOW.",
             ["KEY01", ">", "KEY02"])]),
    ],
    "Term": [
        ("TRM_INPUT", 50, "端子入力", "Terminal input", (0, 0, 0), [
            key(0, "機能", "Function", 1, 0, 4, "バンク0@バンク1@バンク2@リセット@タイミング",
                "Bank0@Bank1@Bank2@Reset@Timing"),
        ], []),
        ("TRM_OUTPUT", 51, "端子出力", "Terminal output", (0, 0, 0), [
            key(0, "出力", "Output", 5),
        ], []),
    ],
}
CATEGORY_KEYS = ["Trigger", "Graph", "Feature", "Calc", "Judge", "TermConfig"]
CATEGORY_OF = {"Trigger": "Trigger", "Graph": "Graph", "Feature": "Feature", "Calc": "Calc",
               "Judge": "Judge", "TermConfig": "Term"}


def def_line(k, lang):
    name = k["jpn"] if lang == "JPN" else k["eng"]
    choices = k["cj"] if lang == "JPN" else k["ce"]
    fields = [k["num"], name, k["def2"], k["def3"], k["def4"], k["def5"], 0, 0, k["lo"], k["hi"],
              0, 0, choices, k["unit"], 0, "", 0, 0, k["div"]]
    return ",".join(str(f) for f in fields)


def write(name, lines):
    with open(os.path.join(SRC, name), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def app_config(lang):
    t = TEXT[lang]
    lines = ["[COMMON]", "UserMode=0", f"Group={t['group']}", f"Category={t['category']}",
             "AmpCountMax=8", f"ShowOnError={t['error']}", f"ShowOnBlank={t['blank']}",
             "DefaultBankByTrigger=0,1,2", "NotConfigValue=2147483647",
             f"NotConfigSubst={t['notcfg']}", f"Unit={t['unit']}", "",
             "[TermInput]", f"TermItem={t['terms']}", "TermID=0,1,2,3,4", "TermReserve=0,0,0,0,0", "",
             "[TRIGGER]"]
    for cat, first, _ in LAYOUT:
        lines.append(f"Unit{cat}={first}")
    for cat, _, rows in LAYOUT:
        lines.append(f"Rows{cat}={rows[0]},{rows[1]},{rows[2]}")
    lines += ["", "[TERM]", f"JUDGE_CONDITION={t['judge']}"]
    return lines


def parameter(lang):
    lines = ["[SYSTEM]"]
    for name, k in SYSTEM:
        lines.append(f"{name}={def_line(k, lang)}")
    lines += ["", "[CATEGORY]"]
    for ck in CATEGORY_KEYS:
        lines.append(f"{ck}=" + ",".join(item[0] for item in ITEMS[CATEGORY_OF[ck]]))
    for ck in CATEGORY_KEYS:
        for section, item_id, nj, ne, off, keys, checks in ITEMS[CATEGORY_OF[ck]]:
            name = nj if lang == "JPN" else ne
            lines += ["", f"[{section}]", f"COMMON={item_id},{name},{name},{off[0]},{off[1]},{off[2]}"]
            for i, k in enumerate(keys):
                lines.append(f"Key{i:02d}={def_line(k, lang)}")
            for i, (mj, me, tokens) in enumerate(checks):
                lines.append(f"Chk{i:02d}=" + ",".join([mj if lang == "JPN" else me] + tokens))
            lines.append(f"DESC={name}")
    return lines


def first(cat):
    return next(f for c, f, _ in LAYOUT if c == cat)


def rows(cat, mode):
    return next(r[mode] for c, _, r in LAYOUT if c == cat)


def bank_slots(mode):
    """The unit slots of a default bank in a trigger mode: slot -> (item, [(number, value)])."""
    slots = {0: (1, [(0, mode), (1, 0), (2, 0), (3, 1), (4, 0)])}
    for r in range(rows("Graph", mode)):
        # Graph r draws the calculation result of output r: slot in the low byte, the
        # parameter number (0) above it.
        slots[first("Graph") + r] = (10, [(0, first("Calc") + r), (1, 1)])
    for j in range(OUTPUTS):
        feature = first("Feature") + j
        calc = first("Calc") + j
        judge = first("Judge") + j
        slots[feature] = (20, [(0, j + 1), (1, 1)])
        slots[calc] = (30, [(0, feature)])
        slots[judge] = (40, [(0, calc), (1, 1000), (2, 0), (3, 10)])
    for r in range(3):
        slots[first("Term") + r] = (50, [(0, r)])
    return slots


def default_bank(lang):
    t = TEXT[lang]
    lines = ["[SYSTEM]", "AmpCount=1", "CalcNeighbor=0", "KeyLock=0", "ShowDigit=5", "ShowReverse=0",
             "BankChange=0", "Count=2", "MeasureCycle=25", "",
             "[COMMON]", "PositionMode=0", "PosFileName=ObjectInfoLast.ini", f"Name={t['group_name']}",
             "Current=0"]
    for mode in range(3):
        lines += ["", f"[B{mode:02d}]", f"Number={mode}", f"Name={t['bank']}{mode}",
                  f"TriggerMode={mode}", "TriggerDetect=0", "TriggerCh=1", "TriggerLevel=0"]
        for slot, (item, pairs) in sorted(bank_slots(mode).items()):
            category = next(i for i, (c, f, r) in enumerate(LAYOUT) if f <= slot < f + r[mode])
            lines += ["", f"[B{mode:02d}-U{slot:02d}]", f"Category={category}", f"Item={item}",
                      "ParamNumber=" + ",".join(str(n) for n, _ in pairs),
                      "ParamValue=" + ",".join(str(v) for _, v in pairs), "ReplaceString="]
    return lines


def view_file():
    """The view file of a first start: every value at the default its reader uses, the
    graph showing output 0 with the unit list's entry 2, and the Main screen (the digital
    display, at its default place) to open, so that a new user sees live values at once."""
    def join(values):
        return ",".join(str(v) for v in values)
    lines = ["[EDIT]", "MODE=1", "ARRANGE=0", "CHECK=" + join([1] * 10),
             "OUT=" + join([1, 0] + list(range(1, 9))), "CONTENTS=" + join([0] * 10),
             "METHOD=" + join([0] * 10), "",
             "[GRAPH]", "OffSet=" + join([0] * 10), "ScaleY=" + join([-1] * 10), "ScaleX=4",
             "ScaleYTop=" + join([0] * 10), "ScaleYBot=" + join([0] * 10), "DPMIN=0", "DPMAX=-1",
             "GraphOption=0", "WaveNumber=1", "DisplayNumber=1", "DrawMode=0", "DrawTarget=0",
             "GrpDraw=0", "ParticleType=0", "GrpType=0", "TargetOut=" + join([0] + [-1] * 9),
             "GraphUnit=" + join([2] + [-1] * 9), "",
             "[LOGGING]", "Sampling=0", "OutPut=" + join([1] * OUTPUTS), "LogSelect=" + join([1] * OUTPUTS),
             "EndCond=0", "EndTime=0", "TimeCond=0", "GraphCH=0", "ParticleType=1", "LogUnit=2",
             "ScaleX=60", "DailyFileOut=1", "",
             "[POSITION]"]
    places = ("top", "left", "Width", "Height")
    for prefix in ("Dig", "Cfg"):
        lines += [f"{prefix}.{p}=0" for p in places]
    for n in range(1, 11):
        lines += [f"G_frmGrp({n}).{p}=0" for p in places]
    lines += [f"Log.{p}=0" for p in places]
    lines += ["GrpScale.top=0", "GrpScale.left=0", "GrpCursor.top=0", "GrpCursor.left=0"]
    lines += [f"IFUSetting.{p}=0" for p in places]
    lines += ["DigDisp=1", "GrpDisp=0", "CfgDisp=0", "LogDisp=0", "IFUDisp=0", "pbyteMode=1",
              "Dig.WindowState=0", "Cfg.WindowState=0"]
    lines += [f"G_frmGrp({n}).WindowState=0" for n in range(1, 11)]
    lines += ["Log.WindowState=0", "IFUSetting.WindowState=0"]
    return lines


def main():
    os.makedirs(SRC, exist_ok=True)
    for lang in ("JPN", "ENG"):
        write(f"AppConfig{lang}.ini", app_config(lang))
        write(f"Parameter{lang}.ini", parameter(lang))
        write(f"DefaultBankConfig{lang}.ini", default_bank(lang))
        write(f"ObjectInfoDef{lang}.ini", view_file())
    write("SpecialCharacter.ini", ["[REPLACE]", "DECIMAL=.", "DELIMIT=,"])


if __name__ == "__main__":
    main()
