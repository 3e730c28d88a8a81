// A test keeps what it likes: not counted.
TEST(Wiring, Once) { static mon::MonitoringServices monitoring; }
