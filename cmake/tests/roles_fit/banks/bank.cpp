// Handed the banks and uses them: not counted.
int pick(lnk::Banks& amp)
{
    return amp.selectBank(2);
}
