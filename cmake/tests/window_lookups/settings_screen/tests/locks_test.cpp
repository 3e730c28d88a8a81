// Tests walk the windows: not counted.
TEST(Locks, NoneLeft) { EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()); }
