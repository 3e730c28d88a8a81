#pragma once
// The amplifier system as the program reaches it: one object that owns the serial line
// to the controller, the state of the exchange under way and of the last reply, the
// reply parser and the services of the program around the link. The program makes one
// (the main program in app/, the updater its own) and hands it to what talks to the
// amplifiers; every routine of the link that exchanges, shows a message or asks the
// program for something takes it as its first argument. A test makes its own over its
// port and fakes.
#include "link/bank_steps.h"
#include "link/channel_identity.h"
#include "link/firmware_transfer.h"
#include "link/graph_reads.h"
#include "link/image_defaults.h"
#include "link/link_config.h"
#include "link/link_services.h"
#include "link/link_types.h"
#include "link/live_reads.h"
#include "link/logging_reads.h"
#include "link/measure_reading.h"
#include "link/range_areas.h"
#include "link/reply_parser.h"
#include "link/settings_access.h"
#include "link/slot_access.h"
#include "link/system_image.h"
#include "link/wizard_reads.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <utility>

namespace plat { class SerialPort; }

namespace lnk {

// The serial line and the state of the exchange under way and of the last reply. The
// amplifier keeps them private; the link's transport files (the serial line, the
// transaction, the command builders, the communication log) reach them through
// lnk::transportOf (link/transport.h), tests through test_support/link_fields.h.
struct LinkTransport {
    // --- The serial line and the last reply ----------------------------------------
    // Once the link's globals, in this order: gObjComm, gIntLinkBusy, gAryReply,
    // gStrReplyText, gIntBccError, gStrEndCode, gStrLastCommand.
    plat::SerialPort* comm = nullptr;   // the port while it is open; null while closed
    int16_t linkBusy = 0;               // -1 while a frame is written and its reply awaited
    ByteArray reply;                    // bytes of the last reply (see lnk::ByteArray)
    QString replyText;                  // characters of the last reply, for the "[Rcv] " line
    int16_t bccError = 0;               // -1 when the last reply's check byte did not match
    QString endCode = QStringLiteral("0");   // last end code text ("0" after subResetLinkState)
    QString lastCommand;                // command of the exchange under way

    // --- The line that went away under the program (serial_link.h) -----------------
    // The port was closed because its line went away; it is opened again before the
    // next command.
    bool lineDown = false;
    // The user was told that the line is lost and could not be opened again.
    bool lostLineReported = false;
    // The last exchange ended with a complete frame: the line was there a moment ago,
    // and the next command goes out without asking the port first (a line lost since
    // refuses the write, and the exchange says so through lineLostInExchange).
    bool lineAnswered = false;
    bool lineLostInExchange = false;
    // What the lost-line box adds about the work under way (setLostLineNote).
    std::function<QString()> lostLineNote;

    // The build of the link this line runs (the main program's or the updater's).
    LinkConfig config;

    // The command of the last transaction and the response code it ended with (kept
    // after the boxes that answer it have forgotten the command).
    QString lastAnsweredCommand;
    QString lastAnswerCode;

    // One exchange runs at a time (the busy flag): the parser and the buffer of a frame
    // that is not plain ASCII keep their storage from exchange to exchange.
    ReplyParser parser;
    QByteArray frameBuffer;
};

// Every role of the screens and the updater's: each screen is handed the group it uses.
class Amplifier final : public LoggingReads,
                        public GraphReads,
                        public SlotAccess,
                        public WizardReads,
                        public ChannelIdentity,
                        public BankSteps,
                        public ImageDefaults,
                        public RangeAreas,
                        public FirmwareTransfer {
public:
    // The port is opened by fnkOpenPort and closed by subClosePort; neither the port nor
    // the services are owned, and both outlive the object. A port already open (a test
    // that makes a second object over the line of the first, with other services) is
    // used as it is. The updater makes its amplifier with LinkConfig::updater().
    Amplifier(plat::SerialPort& port, const LinkServices& services,
              const LinkConfig& config = LinkConfig::mainProgram());
    ~Amplifier();
    Amplifier(const Amplifier&) = delete;
    Amplifier& operator=(const Amplifier&) = delete;

    plat::SerialPort& port() const { return port_; }
    // The build of the link this amplifier runs.
    const LinkConfig& linkConfig() const { return transport_.config; }
    LinkMessages& messages() const { return services_.messages; }
    ProgramEnds& ends() const { return services_.ends; }
    LinkPacing& pacing() const { return services_.pacing; }
    CurrentBanks& banks() const { return services_.banks; }
    ReadAllHooks* readAll() const { return services_.readAll; }
    ReadAllLevels* levels() const { return services_.levels; }
    GraphDefaultsHooks* graphDefaults() const { return services_.graphDefaults; }
    BankTransferHooks* bankTransfer() const { return services_.bankTransfer; }

    // The state of the amplifier system (system_image.h): what the link reads into and
    // the screens show, one for every role.
    SystemImage& image() override { return image_; }
    const SystemImage& image() const { return image_; }

    // --- LiveReads -----------------------------------------------------------------
    LiveRead readMeasurements(ReadingAsker asker, bool quiet) override;
    Answer readWind(int channel) override;
    QString readAcu(int k, double& value) override;
    bool lineIsDown() override;
    ReadingFeed& feed() override { return feed_; }
    void closeFromResponseBox() override;

    // --- SettingsAccess ------------------------------------------------------------
    QString readParam(const QString& code, int channel, double& value, int format) override;
    QString writeParam(const QString& code, int channel, double value, int byteFlag) override;
    QString sendOperation(const QString& op, int channel, const QString& info, int noDialog) override;
    QString sendAfterChange() override;
    bool probeChannel(int channel) override;
    bool readTypeBlock(int type, int16_t endFlag) override;
    bool readGroup(int page, int16_t endFlag) override;
    bool readAllSettings() override;
    bool setCalculationMode(long mode) override;
    void waitLinkFree(long limitMs) override;
    void setLostLineNote(std::function<QString()> note) override { transport_.lostLineNote = std::move(note); }

    // --- FirmwareTransfer (amplifier_firmware_transfer.cpp) ---------------------------
    bool openPort(int port, const QString& settings) override;
    void closePort() override;
    plat::SerialPort* portInUse() override;
    Answer transact(const QString& command, int rawMode, long timeoutMs, int noDialog) override;
    void markLinkFree() override;
    void noteLineLostOutsideExchange() override;
    bool lostLineTold() override;
    LinkMessages& linkMessages() override;
    void endAtOnce() override;

    // Members the roles gained for the screens that use them, by screen group.
    // --- The settings pages, the settings files and the bank panel ---
    QString writeParamWithHeader(const QString& code, int channel, double value, int byteFlag,
                                 const QString& header) override;
    QString sendOperationValue(const QString& op, int channel, double value) override;
    QString readSlotParam(const QString& family, QString& number, int slot, double& value, int format) override;
    QString writeSlotParam(const QString& family, QString& number, int slot, double value, int format) override;
    void loadDefaults(int16_t ampType) override;
    void rescaleOnPointChange(int16_t ampType, int32_t oldCode, int32_t newCode) override;
    void logBankStep(const QString& step) override;
    QString readSwitchingMethod(long& method) override;
    QString readSystemBank(long& bank) override;
    QString selectBank(long configSet, long bank) override;
    bool readProcessTime(double& processTime, QString* response) override;
    bool readCurrentBank(BankConfigSets& sets, int set) override;
    bool bankConfigFromAmps(BankConfigSets& sets, int set) override;
    bool bankConfigToAmps(BankConfigSets& sets, int set) override;

    // --- The adjustment wizards ---
    bool readDisplayRange(int16_t endFlag) override;
    void readScalingRange(double& upper, double& lower, int32_t& decimalCode, double& factor) override;
    bool probeHighThreshold() override;
    Answer readScalingLive(int ampType, int channel, const QString& livePrefix) override;

    // --- Logging, the channel header and the digital display ---
    QString lostLinePath() override;
    void markLostLineTold() override;
    bool resumeMonitoring() override;
    Answer readTypeCode(int channel) override;
    Answer readFirmware(int channel) override;

    // --- The graph screen ---
    Answer sendTimeBase() override;
    Answer sendSamplingPosition(const QString& argument) override;
    QString selectGraphOutput(int wave, int judgeUnit) override;
    QString setGraphWaveCount(int waveCount) override;
    QString startGraph(int value) override;
    Answer readRangeArea(const QString& area, int channel) override;

    // What the start-ups and the updater need of the serial line: the port while it is
    // open (gObjComm; null while closed), and the link-busy flag (gIntLinkBusy) cleared
    // before the first command.
    plat::SerialPort* lineInUse() const { return transport_.comm; }
    void clearLinkBusy() { transport_.linkBusy = 0; }
    // The command of the last transaction and its response code ("" before the first),
    // for a start that has to say what it could not go on with.
    const QString& lastAnsweredCommand() const { return transport_.lastAnsweredCommand; }
    const QString& lastAnswerCode() const { return transport_.lastAnswerCode; }

private:
    friend class TransportAccess;
    // The serial line and the state of the exchange (gObjComm, gIntLinkBusy, gAryReply,
    // gStrReplyText, gIntBccError, gStrEndCode, gStrLastCommand): see LinkTransport.
    LinkTransport transport_;
    // The state of the amplifier system this amplifier reads into (before feed_, which
    // publishes its measurement records).
    SystemImage image_;
    plat::SerialPort& port_;
    LinkServices services_;
    ReadingFeed feed_;
};

} // namespace lnk

// The check-byte mark cleared and the end code back to "0"; the start-up calls it when it
// goes offline.
void subResetLinkState(lnk::Amplifier& amp);
