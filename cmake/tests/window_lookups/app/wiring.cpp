// The composition root's lookup is counted as well.
void showChannel(int channel)
{
    if (auto* header = dynamic_cast<FrmCommon*>(shell::screenIfCreated(QStringLiteral("frmCommon"))))
        header->subDispChannel(channel);
}
