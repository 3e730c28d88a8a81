#pragma once
// The amplifier as the settings window's page engine reaches it: every call goes to the
// link's builders and readers on the current channel unless a subclass (a recorder in
// tests) answers it.
#include <QString>

namespace cfgscr {

class SettingsPage;

class CfgLink {
public:
    virtual ~CfgLink() = default;
    // One parameter write (byte form when byteFlag is set); the response.
    virtual QString writeParam(const QString& code, double value, int byteFlag);
    // Probe of a type-0 channel.
    virtual bool probeChannel();
    // The block of the amplifier type.
    virtual bool readTypeBlock(int type);
    // The group of settings of the page with that number.
    virtual bool readGroup(SettingsPage& page, int number);
    // Every setting of the channel.
    virtual bool readAllSettings();
    // Operation "97" to channel 0, information "0000", no dialogs; not looked at.
    virtual void sendAfterChange();
};

} // namespace cfgscr
