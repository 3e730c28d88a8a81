#pragma once
// The Setting List's view of the settings window, read from its controls by name.
#include "settings_files/list_rows.h"

class QWidget;

namespace sfile {

class FormScreenView : public SettingsScreenView {
public:
    // cfg: the settings window; sensor: its Current Settings panel (either may be null).
    FormScreenView(QWidget* cfg, QWidget* sensor) : cfg_(cfg), sensor_(sensor) {}

    bool optionSelected(const QString& array, int index, bool& exists) const override;
    QString text(const QString& box) const override;
    bool enabled(const QString& box) const override;
    QString comboText() const override;
    int measureFromScreen() const override;
    bool currentRowYellow(int row, bool& exists) const override;
    void resetCurrentColumn() const override;

private:
    QWidget* cfg_;
    QWidget* sensor_;
};

} // namespace sfile
