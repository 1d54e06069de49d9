# Fails when LIBRARIES (the launcher's link libraries) lack the tutor's model or name the
# tutor's screens, or when MODEL_LIBRARIES (the model's own) name anything of the tutor's
# but the core.
if(NOT LIBRARIES MATCHES "(^|;)tutor_model(;|$)")
  message(FATAL_ERROR "the launcher does not link the tutor's model: ${LIBRARIES}")
endif()
if(LIBRARIES MATCHES "tutor_screens|tutor_core")
  message(FATAL_ERROR "the launcher links the tutor's screens: ${LIBRARIES}")
endif()
if(MODEL_LIBRARIES MATCHES "tutor_screens|tutor_core|launcher")
  message(FATAL_ERROR "the tutor's model links a library above it: ${MODEL_LIBRARIES}")
endif()
message(STATUS "the launcher links the tutor's model alone: ${LIBRARIES}")
