// A screen that finds the other screens by walking the application's windows: two
// counted walks; QApplication::allWidgets() in this comment is not one.
void lockOthers(bool on)
{
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String("frmLog"))
            w->setEnabled(on);
    for (QWidget* top : qApp->topLevelWidgets())
        if (auto* main = qobject_cast<ctl::MdiMainForm*>(top))
            main->setEnabled(on);
    // Its own window's children are no walk of the application.
    window_.findChildren<QWidget*>();
}
