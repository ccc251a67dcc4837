sunrotation 5
sunrotation 6.1
LightingSet "A"
LightingSet "B"
