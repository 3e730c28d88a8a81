// Handed the logging reads, uses only the plain reads they stand on: counted.
int step(lnk::LoggingReads& reads)
{
    return reads.readMeasurements();
}
