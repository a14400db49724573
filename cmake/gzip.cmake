# cmake -DINPUT=FILE -DOUTPUT=FILE.gz -P gzip.cmake
# Best compression and no name or time stamp in the header, as Debian wants
# manual pages and changelogs: the same input always gives the same bytes.
execute_process(COMMAND gzip -9 -n -c ${INPUT} OUTPUT_FILE ${OUTPUT} COMMAND_ERROR_IS_FATAL ANY)
