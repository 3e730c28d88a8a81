// The frame finds loaded windows by walking them: not counted.
QWidget* findLoaded(const QString& name)
{
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}
