// A dialog that counts itself by hand instead of through the helpers.
int gIntOpenDialogs = 0;
void load()
{
    if (gIntOpenDialogs == 0)   // reading is fine
        ++gIntOpenDialogs;
}
