# SPDX-License-Identifier: MIT
# A manual page in another language: the English page with its NAME line's
# summary and a first paragraph of its DESCRIPTION in that language; the
# rest stays as it is, so that nothing of the manual goes missing.
#   cmake -DIN=page.1 -DOUT=out.1 -DPROGRAM=name -DSUMMARY=... -DSENTENCE=... -P localize-man.cmake
file(READ "${IN}" page)
# A hyphen in roff is a minus unless escaped.
string(REPLACE "-" "\\-" program "${PROGRAM}")
string(REPLACE "fablewick-book" "fablewick\\-book" sentence "${SENTENCE}")
# Chinese has no spaces to break a line at: after its commas and stops it may.
foreach(mark IN ITEMS "，" "、" "：" "；" "。")
  string(REPLACE "${mark}" "${mark}\\:" sentence "${sentence}")
endforeach()
string(FIND "${page}" ".SH NAME\n" name_at)
if(name_at LESS 0)
  message(FATAL_ERROR "${IN}: no NAME section")
endif()
math(EXPR line_at "${name_at} + 9")
string(SUBSTRING "${page}" 0 ${line_at} before)
string(SUBSTRING "${page}" ${line_at} -1 rest)
string(FIND "${rest}" "\n" line_end)
string(SUBSTRING "${rest}" ${line_end} -1 rest)
set(page "${before}${program} \\- ${SUMMARY}${rest}")
string(REPLACE ".SH DESCRIPTION\n" ".SH DESCRIPTION\n${sentence}\n.PP\n" page "${page}")
file(WRITE "${OUT}" "${page}")
