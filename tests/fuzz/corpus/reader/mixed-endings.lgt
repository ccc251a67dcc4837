LightingSet "Mixed"
suncolor 1.5 2.25 3.125
sunspecular 4.5 5.5 6.5ambientcolor 7 8 9
suninclination 45.5
sunrotation 270.75