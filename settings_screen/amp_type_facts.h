#pragma once
// What the settings window does differently per amplifier type, where the difference
// is a value rather than a rule: a column of the link's amplifier-type catalogue, one
// value per type.
#include "link/amp_catalogue.h"

#include <QString>

namespace cfgscr {

struct SettingsTypeFacts {
    int averageChoices;               // entries of the Average list (1, 2, 4 ...)
    bool sensingMode;                 // displacement / intensity / measure code choice
    const char* intensityHysteresisCode;  // hysteresis parameter in intensity mode
    double hysteresisScale;           // display value -> device value; 0: the image's point factor
    int hysteresisDecimalCode;        // decimals of the hysteresis field; -1: the image's lngPoint
    int hysteresisDecimals;           // decimals of the high-low span; -1: by lngPoint
    double hysteresisCap;             // upper limit of the hysteresis; 0: 59999 / point factor
    bool hysteresisFixed;             // the limit is hysteresisCap whatever the thresholds
    long hysteresisUnitText;          // unit label of the hysteresis (language text)
    bool autoHysteresis;              // the "Automatic Hys" button is offered
    const char* autoHysteresisCode;   // hysteresis read back after the automatic run
    double autoHysteresisDivisor;     // device -> display; 0: the image's point factor
    bool autoHysteresisReadsIntensity;// the intensity hysteresis is read back as well ("C00A")
    QString measureSetOp;             // intensity mode 2 set / cancel operations
    QString measureCancelOp;
    int holdFrameHeight;              // twips
    bool clampLevel;                  // the non-measurement clamp level exists
    long levelUnitText;               // unit of levels on the Current Settings side window
};

// The settings screen's column of the catalogue.
const lnk::AmpTypeColumn<SettingsTypeFacts>& settingsFactsColumn();
// The facts of a type; a type outside 0..6 gets those of type 0.
const SettingsTypeFacts& settingsFacts(int ampType);

} // namespace cfgscr
