// Two parts of the program kept in function statics: counted. A constant, a static
// member, a file's own helper and "static Part in a text" are not.
namespace {
static int fileHelper() { return 1; }
}

struct Holder {
    static Holder& current();
    static constexpr int kParts = 2;
};

mon::MonitoringServices& monitoringServices()
{
    static mon::MonitoringServices monitoring;
    static const char* const kName = "static Part";
    return monitoring;
}

void registerScreens(lnk::Amplifier& amp)
{
    static constexpr int kTries = 3;
    for (int i = 0; i < kTries; ++i) {
        if (i == 1) {
            static std::optional<mon::GraphScreen> graphScreen;
            graphScreen.emplace(amp);
        }
    }
}
