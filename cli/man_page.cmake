# Writes the manual page of PROGRAM with HELP2MAN into OUTPUT, with each
# command's own --help as a section of its own.
set(include_file ${OUTPUT}.sections)
file(WRITE ${include_file} "[COMMANDS]\n")
foreach(command make info unpack check)
  execute_process(COMMAND ${PROGRAM} ${command} --help OUTPUT_VARIABLE help COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\\" "\\\\" help "${help}")
  file(APPEND ${include_file} ".SS ${command}\n.nf\n${help}.fi\n")
endforeach()
execute_process(
  COMMAND ${HELP2MAN} --no-info --section=1 --name=make,\ inspect\ and\ unpack\ Vivlings\ 2\ egg\ files
          --include=${include_file} --output=${OUTPUT} ${PROGRAM}
  COMMAND_ERROR_IS_FATAL ANY)
