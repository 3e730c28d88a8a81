// A panel that finds its neighbours by name: two counted calls; screenWindow( in this
// comment is not one.
void raisePanels()
{
    if (ctl::Form* bank = shell::screenIfCreated(QStringLiteral("frmCfgBank")))
        bank->raise();
    auto* display = dynamic_cast<FrmDigMain*>(shell::screenWindow (QStringLiteral("frmDigMain")));
    (void)display;
    // The handle the registration holds is no lookup.
    display_.ifCreated();
}
