// The controls' own machinery walks the windows to paint them: not counted.
void paintAll()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        window->repaint();
}
