#pragma once
// The curved-world bend, written once in the subset of C++ and GLSL both
// compile: the C++ build expands it as code (Bend.cpp), the GPU back end
// takes the same tokens as shader text (Bend::glslSource). Keep it to
// float arithmetic, vec3/vec4 and max so both readings stay the same
// function.
//
// Points further along z than the smoothed camera are pushed sideways by
// bend.x and down by bend.y, growing with the square of the distance.

#define VG_BEND_FUNCTION                                                                                               \
    vec3 vg_Bend(vec3 p, vec4 bendMultiplier, vec4 cameraPosition) {                                                   \
        float d = max(p.z - cameraPosition.z, 0.0);                                                                    \
        p.x += bendMultiplier.x * d * d;                                                                               \
        p.y -= bendMultiplier.y * d * d;                                                                               \
        return p;                                                                                                      \
    }
