# The values that a packager matches to the image, with -D. They reach the code as fixed_values.h.

function(fixed_value name default description)
  set(${name} "${default}" CACHE STRING "${description}")
  if("${${name}}" STREQUAL "" OR "${${name}}" MATCHES "[\"\\]")
    message(FATAL_ERROR "${name} must not be empty, nor hold a double quote or a backslash")
  endif()
endfunction()

fixed_value(REDIRI_SCROLLBAR_MODULE "Plugins.Extensions.kelmoMenu.scrollbar"
  "The menu plug-in's module that has norvexSB")
fixed_value(REDIRI_HARDWARE_MODULE "Plugins.Extensions.kelmoMenu.hardware"
  "The menu plug-in's module that has tipoModelo")
fixed_value(REDIRI_FULL_HD_PICTURE_FOLDER "imgHD"
  "The menu plug-in's sub-folder of full-HD pictures")
fixed_value(REDIRI_SUPPORT_HOST "example.org"
  "The host that the Net page pings")
fixed_value(REDIRI_SUPPORT_ADDRESS "https://example.org/"
  "The web address on the About page")
fixed_value(REDIRI_FORMER_DOMAIN "example.net"
  "The domain that the support host replaces in a skin's description")
fixed_value(REDIRI_DEFAULT_LABEL "Norvex"
  "The About page's label for a receiver of no known brand")
fixed_value(REDIRI_PUBLIC_ADDRESS_SERVICE "http://checkip.dyndns.org/"
  "The HTTP service that echoes the receiver's public address")

configure_file("${CMAKE_CURRENT_LIST_DIR}/fixed_values.h.in" generated/fixed_values.h @ONLY)
