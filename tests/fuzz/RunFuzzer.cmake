# Runs one libFuzzer target RUNS times with seed SEED, from the seed corpus
# SEEDS and an emptied scratch corpus SCRATCH, so that every run is the same.
# libFuzzer writes new inputs into the first corpus folder: the scratch one.
# An input that breaks the target is saved in ARTIFACTS. MAX_LEN bounds the
# inputs (4096 bytes unless given), LIMITS holds further libFuzzer options,
# and with LONG_LINES the scratch corpus starts with lines of megabytes, which
# the fuzzer would take far too long to grow from the small seeds.
if(NOT DEFINED MAX_LEN)
    set(MAX_LEN 4096)
endif()
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}" "${ARTIFACTS}")
if(LONG_LINES)
    # A line of points, one of values and a set name, each as long as an
    # input may be.
    foreach(Seed IN ITEMS "points;suncolor ;." "values;sunrotation; 7" "name;LightingSet \";Dusk ")
        list(GET Seed 0 Name)
        list(GET Seed 1 Head)
        list(GET Seed 2 Unit)
        string(LENGTH "${Head}" HeadLength)
        string(LENGTH "${Unit}" UnitLength)
        math(EXPR Count "(${MAX_LEN} - ${HeadLength}) / ${UnitLength}")
        string(REPEAT "${Unit}" ${Count} Body)
        file(WRITE "${SCRATCH}/long-${Name}" "${Head}${Body}")
    endforeach()
endif()
execute_process(
    COMMAND "${FUZZER}" -runs=${RUNS} -seed=${SEED} -max_len=${MAX_LEN} ${LIMITS}
            -print_final_stats=1 "-artifact_prefix=${ARTIFACTS}/" "${SCRATCH}" "${SEEDS}"
    RESULT_VARIABLE Result
)
if(NOT Result EQUAL 0)
    message(FATAL_ERROR "${FUZZER} failed (${Result}); the input that broke it is in ${ARTIFACTS}")
endif()
