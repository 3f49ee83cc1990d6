list(APPEND ENGINE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Animation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AnimationClip.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Animator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SkeletonAnimation.cpp
)
