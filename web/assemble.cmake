# Assembles the page into one self-contained HTML file: the engine's JavaScript, its WebAssembly
# gzip-compressed in base64 (a data block the page inflates, see web/page/motor.js), the page's
# modules, its style sheet and the icon, all inline, and a Content-Security-Policy that lets the
# page load nothing from anywhere. The same page for serving from its folder, beside its manifest
# and service worker, goes to SERVED.
#
# The style sheet starts with the window's colours, which FARBEN_TOOL writes under NODE.
#
# cmake -DTEMPLATE=... -DCSS=... -DNODE=... -DFARBEN_TOOL=... -DMODULES="a.js|b.js" -DENGINE=...
#       -DWASM=... -DICON=... -DOUTPUT=... -DSERVED=... -DMANIFEST=... -DWORKER=... -P assemble.cmake
# MANIFEST and WORKER are file names beside SERVED.
# MODULES are ES modules in an order where each comes after those it imports; they share one
# module script, so their top-level names must differ.

# Base64 (RFC 4648, with padding) of bytes given as hexadecimal digits, a piece at a time:
# a piece is copied for each group of three bytes, so a short one keeps that cheap.
function(base64_aus_hex hex ergebnis)
  string(LENGTH "${hex}" laenge)
  set(text "")
  set(i 0)
  while(i LESS laenge)
    string(SUBSTRING "${hex}" ${i} 6000 stueck)
    base64_stueck("${stueck}" b64)
    string(APPEND text "${b64}")
    math(EXPR i "${i} + 6000")
  endwhile()
  set(${ergebnis} "${text}" PARENT_SCOPE)
endfunction()

function(base64_stueck hex ergebnis)
  set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  string(LENGTH "${hex}" laenge)
  set(text "")
  set(i 0)
  while(i LESS laenge)
    string(SUBSTRING "${hex}" ${i} 6 gruppe)
    string(LENGTH "${gruppe}" ziffern)
    math(EXPR bytes "${ziffern} / 2")
    string(APPEND gruppe "000000")
    string(SUBSTRING "${gruppe}" 0 6 gruppe)
    math(EXPR wert "0x${gruppe}")
    set(zeichen "")
    foreach(verschiebung 18 12 6 0)
      math(EXPR index "(${wert} >> ${verschiebung}) & 63")
      string(SUBSTRING "${alphabet}" ${index} 1 z)
      string(APPEND zeichen "${z}")
    endforeach()
    if(bytes EQUAL 1)
      string(SUBSTRING "${zeichen}" 0 2 zeichen)
      string(APPEND zeichen "==")
    elseif(bytes EQUAL 2)
      string(SUBSTRING "${zeichen}" 0 3 zeichen)
      string(APPEND zeichen "=")
    endif()
    string(APPEND text "${zeichen}")
    math(EXPR i "${i} + 6")
  endwhile()
  set(${ergebnis} "${text}" PARENT_SCOPE)
endfunction()

# A CSP source expression for an inline script or style: its SHA-256 in base64.
function(csp_hash inhalt ergebnis)
  string(SHA256 hex "${inhalt}")
  base64_aus_hex("${hex}" b64)
  set(${ergebnis} "'sha256-${b64}'" PARENT_SCOPE)
endfunction()

function(einsetzen marke inhalt)
  string(FIND "${html}" "${marke}" stelle)
  if(stelle EQUAL -1)
    message(FATAL_ERROR "${TEMPLATE} has no ${marke}")
  endif()
  string(REPLACE "${marke}" "${inhalt}" neu "${html}")
  set(html "${neu}" PARENT_SCOPE)
endfunction()

# An inline script must not contain what would end it early.
function(pruefe_skript name inhalt)
  string(TOLOWER "${inhalt}" klein)
  string(FIND "${klein}" "</script" stelle)
  if(NOT stelle EQUAL -1)
    message(FATAL_ERROR "${name} contains </script")
  endif()
endfunction()

string(REPLACE "|" ";" MODULES "${MODULES}")
file(READ "${TEMPLATE}" html)
file(READ "${CSS}" css)
execute_process(COMMAND "${NODE}" "${FARBEN_TOOL}" OUTPUT_VARIABLE farben COMMAND_ERROR_IS_FATAL ANY)
string(PREPEND css "${farben}")
file(READ "${ENGINE}" motor)

set(seite "")
foreach(modul IN LISTS MODULES)
  file(READ "${modul}" text)
  # Imports are resolved by the order; exported names become names of the one module script.
  string(PREPEND text "\n")
  string(REGEX REPLACE "\nimport [^\n]*" "\n" text "${text}")
  string(REGEX REPLACE "\nexport " "\n" text "${text}")
  if(text MATCHES "\n(import|export)[ {]")
    message(FATAL_ERROR "${modul}: an import or export the page cannot inline")
  endif()
  # The page carries the code without its indentation and without the comments that stand on
  # lines of their own: a third of the modules' size, left for the engine within the page's
  # budget. Only a template literal could hold such a line; the modules' one holds CSS.
  string(REGEX REPLACE "\n[ \t]+" "\n" text "${text}")
  string(REGEX REPLACE "\n//[^\n]*" "" text "${text}")
  string(APPEND seite "// ${modul}${text}")
endforeach()
get_filename_component(quelle "${TEMPLATE}" DIRECTORY)
string(REPLACE "${quelle}/" "" seite "${seite}")
pruefe_skript("${ENGINE}" "${motor}")
pruefe_skript("the page's modules" "${seite}")

file(READ "${ICON}" icon_hex HEX)
base64_aus_hex("${icon_hex}" icon)

# The WebAssembly as gzip, its header's time zeroed so that the same engine gives the same page.
get_filename_component(gz "${OUTPUT}.wasm.gz" ABSOLUTE)
file(ARCHIVE_CREATE OUTPUT "${gz}" PATHS "${WASM}" FORMAT raw COMPRESSION GZip COMPRESSION_LEVEL 9)
file(READ "${gz}" wasm_hex HEX)
file(REMOVE "${gz}")
string(SUBSTRING "${wasm_hex}" 0 8 kopf)
string(SUBSTRING "${wasm_hex}" 16 -1 rest)
base64_aus_hex("${kopf}00000000${rest}" wasm)

csp_hash("${motor}" motor_hash)
csp_hash("${seite}" seite_hash)
csp_hash("${css}" css_hash)

# Writes the page to `datei` with the policy `csp` and `kopf` at the end of its head.
function(seite_schreiben datei csp kopf)
  file(READ "${TEMPLATE}" html)
  einsetzen("<!--ZS:CSP-->" "${csp}")
  einsetzen("<!--ZS:APP-->" "${kopf}")
  einsetzen("<!--ZS:ICON-->" "${icon}")
  einsetzen("<!--ZS:CSS-->" "${css}")
  einsetzen("<!--ZS:MOTOR-->" "${motor}")
  einsetzen("<!--ZS:WASM-->" "${wasm}")
  einsetzen("<!--ZS:SEITE-->" "${seite}")
  file(WRITE "${datei}" "${html}")
endfunction()

# Nothing may be fetched: no script, style, font, frame or connection but the inline ones, and
# images only as data: URLs (the icon). Compiling the WebAssembly needs 'wasm-unsafe-eval'.
set(csp "default-src 'none'; script-src ${motor_hash} ${seite_hash} 'wasm-unsafe-eval'; style-src ${css_hash}; connect-src 'none'; base-uri 'none'; form-action 'none'")
seite_schreiben("${OUTPUT}" "${csp}; img-src data:" "")

# The served page loads three kinds of file more, all from its own origin and nothing else: the
# service worker that keeps the folder for use without a network (worker-src; default-src 'none'
# would forbid registering it), the manifest that makes the page installable (manifest-src), and
# the manifest's icons, which the browser loads for the page under its img-src. The worker's own
# requests are not the page's; the page itself still fetches nothing, and connect-src stays 'none'.
seite_schreiben("${SERVED}" "${csp}; img-src data: 'self'; worker-src 'self'; manifest-src 'self'"
  "<meta name=\"zackenstern-manifest\" content=\"${MANIFEST}\">\n<meta name=\"zackenstern-arbeiter\" content=\"${WORKER}\">")
