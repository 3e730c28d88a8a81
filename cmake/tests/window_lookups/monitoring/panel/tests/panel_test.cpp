// Tests find windows by name: not counted.
TEST(Panel, Raised) { EXPECT_TRUE(shell::screenWindow(QStringLiteral("frmCfgBank"))); }
