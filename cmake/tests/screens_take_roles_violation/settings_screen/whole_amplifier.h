/*
 * Declares a page read that takes the whole amplifier rather than a role.
 */
#pragma once
namespace lnk { class Amplifier; class SettingsAccess; }
void readPage(lnk::Amplifier& amp);
