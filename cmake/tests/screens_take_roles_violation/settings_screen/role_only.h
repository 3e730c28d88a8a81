/*
 * Declares a page read through the settings role alone, and a row lookup by type.
 */
#pragma once
namespace lnk { class SettingsAccess; class AmplifierRow; }
void readPage(lnk::SettingsAccess& settings);
const lnk::AmplifierRow& rowOf(int type);
